// The browser's frame loop: the same loop as the desktop's, except that after each frame it
// hands the thread back to the browser until the next paint (requestAnimationFrame), which the
// build's Asyncify turns into a pause and resume of the C++ stack. So the session that called
// it stays whole on its stack for as long as the page plays, and no state moves out of it.
#include <SDL.h>
#include <emscripten.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/FrameClock.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRunner.h"

namespace engine {
namespace {

// Until the browser paints next. A hidden tab paints nothing, so the game stands still there
// (its sound paused through the focus it lost), as the desktop's unfocused window.
EM_ASYNC_JS(void, WaitForPaint, (), {
    await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    if (Module.onFrame) {
        Module.onFrame();
    }
});

}  // namespace

int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun& run) {
    // Scripted runs (--frames, --screenshot) are the desktop's; the page is always played.
    (void)run;
    FrameClock clock;
    int done = 0;
    while (!world.quitRequested() && !window.closeRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            DispatchWindowEvent(event, window, render);
        }
        if (const std::optional<float> frame = clock.Next(SecondsNow(), Application::isFocused())) {
            world.Step(*frame);
            ++done;
            window.Present();
        }
        WaitForPaint();
    }
    // The game's exit: the page stays with the last picture and says so (a page cannot close).
    EM_ASM({
        if (Module.onGameEnded) {
            Module.onGameEnded();
        }
    });
    return done;
}

}  // namespace engine
