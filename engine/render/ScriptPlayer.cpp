#include "engine/render/ScriptPlayer.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GameWindow.h"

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

void Send(SDL_Event e) {
    SDL_PushEvent(&e);
}

}  // namespace

void ScriptPlayer::Push(long long frame) {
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

// A hand moves to a point before it presses there. The overlays read where the pointer is from
// the display server, which hears of a warp only some time after it: a press in the frame of its
// warp would land where the pointer was before. So a press or release away from the pointer
// moves it now and waits for the next frame, and the rest of the frame's events with it, to keep
// their order.
bool ScriptPlayer::MovedFirst(const InputEvent& event) {
    const bool press = event.kind == InputEvent::Kind::Down || event.kind == InputEvent::Kind::Up ||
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

void ScriptPlayer::Play(const InputEvent& event) {
    if (MovedFirst(event)) {
        return;
    }
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
            Button(event.kind == InputEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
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
void ScriptPlayer::Pointer(glm::vec2 screen) {
    pointer_ = screen;
    window_.MovePointer(window_.ScreenToPoint(screen));
}

void ScriptPlayer::Button(Uint32 type, glm::vec2 screen, int button) {
    Pointer(screen);
    Send(ButtonEvent(type, screen, button));
}

SDL_Event ScriptPlayer::ButtonEvent(Uint32 type, glm::vec2 screen, int button) const {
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

SDL_Event ScriptPlayer::KeyEvent(Uint32 type, int code) const {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window_.native());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym = KeysymOf(code);
    return e;
}

}  // namespace engine
