/*
 * Passes SDL events on in a fixed order: the renderer sees each one first, then the window, and
 * what the window does not handle becomes an entry in the game's input queue. Pointer and finger
 * positions go through PointToScreen on the way. A clock in seconds sits beside it.
 */
#include "engine/render/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// SDL numbers the middle button 2 and the right one 3; here right is 1, and the middle and side
// buttons share 2.
int PointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        default:
            return 2;
    }
}

// The game's key code for an SDL key, or -1 for keys the game has no code for.
int KeyCode(const SDL_Keysym& key) {
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) {
        return Input::kBackKey;
    }
    // SDL's codes for character keys equal their ASCII values, so A gives 97. Arrows and function
    // keys lie far above 127 and give -1.
    return key.sym > 0 && key.sym < 128 ? static_cast<int>(key.sym) : -1;
}

TouchPhase PhaseOf(Uint32 type) {
    switch (type) {
        case SDL_FINGERDOWN:
            return TouchPhase::Began;
        case SDL_FINGERUP:
            return TouchPhase::Ended;
        default:
            return TouchPhase::Moved;
    }
}

void ForwardInput(const SDL_Event& e, const GameWindow& window, bool overlayHasPointer) {
    InputQueue& queue = InputSystem::Queue();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Only presses are held back from the game. Releases and moves always pass, so a drag
            // begun in the game still ends when let go over the overlay.
            if (!overlayHasPointer) {
                const glm::vec2 p = window.PointToScreen(static_cast<float>(e.button.x),
                                                         static_cast<float>(e.button.y));
                queue.Press(p.x, p.y, PointerButton(e.button.button));
            }
            break;
        case SDL_MOUSEBUTTONUP: {
            const glm::vec2 p = window.PointToScreen(static_cast<float>(e.button.x),
                                                     static_cast<float>(e.button.y));
            queue.Release(p.x, p.y, PointerButton(e.button.button));
            break;
        }
        case SDL_MOUSEMOTION: {
            const glm::vec2 p = window.PointToScreen(static_cast<float>(e.motion.x),
                                                     static_cast<float>(e.motion.y));
            queue.Move(p.x, p.y);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            int w = 0;
            int h = 0;
            // PointToScreen takes window coordinates, so 0.5 across a window 800 wide becomes 400
            // first.
            SDL_GetWindowSize(window.native(), &w, &h);
            const glm::vec2 p = window.PointToScreen(e.tfinger.x * static_cast<float>(w),
                                                     e.tfinger.y * static_cast<float>(h));
            queue.Touch(static_cast<int>(e.tfinger.fingerId), PhaseOf(e.type), p.x, p.y);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = KeyCode(e.key.keysym);
            // Repeats are dropped, so a held key counts as one press.
            if (code >= 0 && !e.key.repeat) {
                e.type == SDL_KEYDOWN ? queue.KeyDown(code) : queue.KeyUp(code);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void DispatchWindowEvent(const SDL_Event& e, GameWindow& window, RenderSystem& render) {
    // Comes before pointerCaptured is read, so the overlay has already seen this event when it is
    // asked.
    render.ProcessEvent(e);
    if (!window.Handle(e)) {
        ForwardInput(e, window, render.pointerCaptured());
    }
}

// The counter's starting point is arbitrary, so only differences between two calls mean anything.
double SecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace engine
