// The phone's back gesture or button in the browser: the page (web/page/back.js) keeps a
// history entry of its own and calls this when the browser goes back, so the game sees its
// back key (Escape / AC Back, code 27: the exit flow) and the page stays.
#include <SDL.h>
#include <emscripten.h>

namespace {

void PushBackKey(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hole_back_gesture() {
    PushBackKey(SDL_KEYDOWN);
    PushBackKey(SDL_KEYUP);
}
