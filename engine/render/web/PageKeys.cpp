// The page's gestures as the keys the game knows. The phone's back gesture or button
// (web/page/back.js keeps a history entry of its own and calls hole_back_gesture when the
// browser goes back) is the back key, Escape / AC Back, code 27: the exit flow, and the page
// stays. A phone has no function keys: web/page/developer.js presses F1 (the developer overlay)
// for a long press in a corner or ?dev in the address.
#include <SDL.h>
#include <emscripten.h>

namespace {

void Press(SDL_Scancode scancode, SDL_Keycode sym) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = sym;
        SDL_PushEvent(&event);
    }
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hole_back_gesture() {
    Press(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
}

// F1 to F12; any other number does nothing.
extern "C" EMSCRIPTEN_KEEPALIVE void hole_function_key(int number) {
    if (number >= 1 && number <= 12) {
        Press(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + number - 1), SDLK_F1 + number - 1);
    }
}
