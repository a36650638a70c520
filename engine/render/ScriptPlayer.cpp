#include "engine/render/ScriptPlayer.h"

#include <cmath>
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
    for (; next_ < script_.size() && script_[next_].frame <= frame; ++next_) {
        Play(script_[next_]);
    }
}

void ScriptPlayer::Play(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Down:
        case InputEvent::Kind::Up:
            Button(event.kind == InputEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                   event.position, event.code);
            break;
        case InputEvent::Kind::Move:
            window_.MovePointer(window_.ScreenToPoint(event.position));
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

void ScriptPlayer::Button(Uint32 type, glm::vec2 screen, int button) {
    window_.MovePointer(window_.ScreenToPoint(screen));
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
