#pragma once
// ScriptPlayer: plays an input script (an --input file) into SDL's event queue, frame by frame,
// as a player's input comes: the pointer is moved to each point first (GameWindow::MovePointer),
// so that the overlays, which ask SDL where the mouse is, see it there (a press away from the
// pointer waits a frame for the move to be seen); a click on a widget path
// presses its centre and releases it at the next frame; a key goes down and comes up at the
// next frame. Touches go straight to the input queue (the overlays know no fingers). Both
// platforms' frame loops play scripts through it, so a script gives the same frames in the
// window and in the browser.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

class GameWindow;

class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<InputEvent> script, const GameWindow& window)
        : script_(std::move(script)), window_(window) {}

    // Pushes the events of `frame` (and the releases left over from the frame before).
    void Push(long long frame);

  private:
    bool MovedFirst(const InputEvent& event);
    void Play(const InputEvent& event);
    void Pointer(glm::vec2 screen);
    void Button(Uint32 type, glm::vec2 screen, int button);
    SDL_Event ButtonEvent(Uint32 type, glm::vec2 screen, int button) const;
    SDL_Event KeyEvent(Uint32 type, int code) const;

    std::vector<InputEvent> script_;
    const GameWindow& window_;
    std::size_t next_ = 0;
    std::vector<SDL_Event> nextFrame_;
    std::vector<InputEvent> afterMove_;  // waiting for the pointer's move to be seen
    std::optional<glm::vec2> pointer_;   // where the script last put the pointer
};

}  // namespace engine
