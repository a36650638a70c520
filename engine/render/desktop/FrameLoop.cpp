// The desktop's frame loop: the game owns the thread and runs until the window closes. A
// scripted run (--frames, --input) plays its input script through SDL's event queue.
#include <SDL.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FrameClock.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRunner.h"

namespace engine {
namespace {

// The SDL key of a game key code: Escape for the back key, F1 to F12, characters as themselves.
SDL_Keysym KeysymOf(int code) {
    SDL_Keysym key{};
    if (code >= Input::FunctionKey(1) && code <= Input::FunctionKey(12)) {
        const int n = code - Input::FunctionKey(1);
        key.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + n);
        key.sym = SDLK_F1 + n;
    } else {
        key.sym = code == Input::kBackKey ? SDLK_ESCAPE : code;
        key.scancode = SDL_GetScancodeFromKey(key.sym);
    }
    return key;
}

// Plays an input script through SDL's event queue, frame by frame.
class ScriptPlayer {
  public:
    ScriptPlayer(const std::vector<InputEvent>& script, const GameWindow& window)
        : script_(script), window_(window) {}

    // Pushes the events of `frame` (and the releases and the presses left over from the frame
    // before).
    void Push(long long frame) {
        for (const SDL_Event& e : std::exchange(nextFrame_, {})) {
            Send(e);
        }
        std::vector<InputEvent> due = std::exchange(afterMove_, {});
        for (; next_ < script_.size() && script_[next_].frame <= frame; ++next_) {
            due.push_back(script_[next_]);
        }
        for (const InputEvent& event : due) {
            Play(event);
        }
    }

  private:
    // A hand moves to a point before it presses there. The overlays read where the pointer is
    // from the display server, which hears of a warp only some time after it: a press in the
    // frame of its warp would land where the pointer was before. So a press or release away from
    // the pointer moves it now and waits for the next frame, and the rest of the frame's events
    // with it, to keep their order.
    bool MovedFirst(const InputEvent& event) {
        const bool press = event.kind == InputEvent::Kind::Down ||
                           event.kind == InputEvent::Kind::Up ||
                           event.kind == InputEvent::Kind::Click;
        if (!afterMove_.empty()) {
            afterMove_.push_back(event);
            return true;
        }
        if (!press) {
            return false;
        }
        std::optional<glm::vec2> at = event.position;
        if (event.kind == InputEvent::Kind::Click) {
            std::string error;
            at = InputSystem::ClickPoint(event.path, error);
        }
        if (!at || (pointer_ && glm::distance(*pointer_, *at) < 0.5f)) {
            return false;
        }
        Pointer(*at);
        afterMove_.push_back(event);
        return true;
    }

    void Play(const InputEvent& event) {
        if (MovedFirst(event)) {
            return;
        }
        switch (event.kind) {
            case InputEvent::Kind::Down:
            case InputEvent::Kind::Up:
                Button(
                    event.kind == InputEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                    event.position, event.code);
                break;
            case InputEvent::Kind::Move:
                Pointer(event.position);
                break;
            case InputEvent::Kind::Click: {
                std::string error;
                if (const auto point = InputSystem::ClickPoint(event.path, error)) {
                    Button(SDL_MOUSEBUTTONDOWN, *point, 0);
                    nextFrame_.push_back(ButtonEvent(SDL_MOUSEBUTTONUP, *point, 0));
                } else {
                    Log::Error(event.origin + ": cannot click '" + event.path + "': " + error);
                }
                break;
            }
            case InputEvent::Kind::Key:
                Send(KeyEvent(SDL_KEYDOWN, event.code));
                nextFrame_.push_back(KeyEvent(SDL_KEYUP, event.code));
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                Send(KeyEvent(event.kind == InputEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP,
                              event.code));
                break;
            case InputEvent::Kind::Touch:
                InputSystem::Queue().Push(event);  // the overlays know no fingers
                break;
        }
    }

    // The real pointer goes there, so that the overlays, which ask SDL where it is, see it too.
    glm::vec2 Pointer(glm::vec2 screen) {
        pointer_ = screen;
        const glm::vec2 p = window_.ScreenToPoint(screen);
        SDL_WarpMouseInWindow(window_.native(), static_cast<int>(std::lround(p.x)),
                              static_cast<int>(std::lround(p.y)));
        return p;
    }
    void Button(Uint32 type, glm::vec2 screen, int button) {
        Pointer(screen);
        Send(ButtonEvent(type, screen, button));
    }
    SDL_Event ButtonEvent(Uint32 type, glm::vec2 screen, int button) const {
        const glm::vec2 p = window_.ScreenToPoint(screen);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window_.native());
        e.button.button = button == 1   ? SDL_BUTTON_RIGHT
                          : button == 2 ? SDL_BUTTON_MIDDLE
                                        : SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(std::lround(p.x));
        e.button.y = static_cast<int>(std::lround(p.y));
        return e;
    }
    SDL_Event KeyEvent(Uint32 type, int code) const {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_.native());
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym = KeysymOf(code);
        return e;
    }
    static void Send(SDL_Event e) { SDL_PushEvent(&e); }

    const std::vector<InputEvent>& script_;
    const GameWindow& window_;
    std::size_t next_ = 0;
    std::vector<SDL_Event> nextFrame_;
    std::vector<InputEvent> afterMove_;  // waiting for the pointer's move to be seen
    std::optional<glm::vec2> pointer_;   // where the script last put the pointer
};

}  // namespace

int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun& run) {
    const bool scripted = run.frames.has_value();
    FrameClock clock(scripted ? world.frameTime() : 0.0f);
    ScriptPlayer player(run.script, window);
    int done = 0;
    while (!world.quitRequested() && !window.closeRequested() &&
           (!scripted || done < *run.frames)) {
        SDL_Event event;
        if (!scripted && !Application::isFocused()) {
            // Away from the game: sleep until something happens, keep the picture up.
            clock.Next(SecondsNow(), false);
            if (SDL_WaitEventTimeout(&event, 250)) {
                DispatchWindowEvent(event, window, render);
            }
            render.Draw(world);
            window.Present();
            continue;
        }
        player.Push(done);
        while (SDL_PollEvent(&event)) {
            DispatchWindowEvent(event, window, render);
        }
        const std::optional<float> frame = clock.Next(SecondsNow(), true);
        world.Step(*frame);
        ++done;
        if (scripted && done == *run.frames && !run.screenshot.empty()) {
            window.SaveScreenshot(run.screenshot);
        }
        window.Present();
    }
    return done;
}

bool FramesOutliveRunWindow() {
    return false;
}

}  // namespace engine
