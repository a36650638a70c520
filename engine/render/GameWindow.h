#pragma once
// GameWindow: the game's window and its OpenGL 3.3 core context (through libepoxy).
//
// Portrait 540 x 960 by default and resizable: the picture fills the window from 9:16 to 9:21
// and from 16:9 to 21:9 and is letterboxed beyond (see Letterbox.h), and Screen is the
// picture's size in drawable pixels, so a high-DPI display gets a sharper picture rather than
// a smaller one. F11 or Alt+Enter toggles fullscreen. Focus is
// mirrored into Application::isFocused (lost focus and minimising count as unfocused).
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    int width = 540;  // window points
    int height = 960;
    std::string title = "holegame";
    std::string iconFile;  // a PNG for the window's icon; none when empty
    bool fullscreen = false;
    // Strips of the display a notch would hide, in window points (--safe-area): to try how the
    // layout keeps clear of them. The browser adds its page's own.
    ScreenInsets safeInsets;
};

class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameWindow {
  public:
    // Why no window can open in this environment, or empty when one can. With neither DISPLAY
    // nor WAYLAND_DISPLAY set (and no SDL_VIDEODRIVER chosen by hand) SDL would quietly draw
    // into an invisible offscreen surface, which is never what a player wants.
    static std::string MissingDisplayReason();

    // Opens the window; throws WindowError naming what failed.
    explicit GameWindow(const WindowSettings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Window events (resize, focus, fullscreen keys, close); true when the event was one.
    bool Handle(const SDL_Event& event);
    bool closeRequested() const { return closeRequested_; }
    void ToggleFullscreen();

    // Clears the bars to their colour and the picture to `background`, points GL at the
    // picture and sets Screen.
    void BeginFrame(const glm::vec3& background);
    // Writes the picture of the frame drawn so far as a PNG; call before Present.
    void SaveScreenshot(const std::string& path) const;  // throws WindowError
    void Present();

    PictureRect picture() const { return picture_; }
    // Drawable pixels per window point (2 on a typical high-DPI display).
    float pixelsPerPoint() const;
    // A mouse position in window points as a point on the game's screen.
    glm::vec2 PointToScreen(float x, float y) const;
    // A point on the game's screen in window points.
    glm::vec2 ScreenToPoint(glm::vec2 screen) const;
    // Moves the system's pointer to a point in window points, as a player's mouse goes there
    // (scripted runs: the overlays ask SDL where the mouse is). One file per platform.
    void MovePointer(glm::vec2 point) const;
    SDL_Window* native() const { return window_; }
    void* glContext() const { return context_; }

  private:
    void UpdatePicture();
    // Opens the window and its context with that many samples a pixel; false (a warning
    // logged, nothing left open) when the display offers none such.
    bool Open(const WindowSettings& settings, int samples);
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    PictureRect picture_;
    ScreenInsets requestedInsets_;
    bool closeRequested_ = false;
};

}  // namespace engine
