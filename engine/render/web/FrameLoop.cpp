// The browser's frame loop: the page owns the thread, so the frames are handed to the browser's
// own loop, one each time it paints (requestAnimationFrame), and RunWindow returns at once.
// Its caller keeps the world, the window and the renderer alive (FramesOutliveRunWindow).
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

struct Loop {
    World& world;
    GameWindow& window;
    RenderSystem& render;
    FrameClock clock;
};

void Frame(void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        DispatchWindowEvent(event, loop.window, loop.render);
    }
    if (loop.world.quitRequested() || loop.window.closeRequested()) {
        // The game's exit: the page stays with the last picture and says so (a page cannot
        // close itself).
        emscripten_cancel_main_loop();
        EM_ASM({
            if (Module.onGameEnded) {
                Module.onGameEnded();
            }
        });
        return;
    }
    // A hidden tab runs no frames (the browser paints none there either), as the desktop's
    // unfocused window; its sound is paused through the focus it lost.
    if (const std::optional<float> frame =
            loop.clock.Next(SecondsNow(), Application::isFocused())) {
        loop.world.Step(*frame);
        loop.window.Present();
        EM_ASM({
            if (Module.onFrame) {
                Module.onFrame();
            }
        });
    }
}

}  // namespace

int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun&) {
    // Scripted runs (--frames, --screenshot, --input) are the desktop's; the page is played.
    emscripten_set_main_loop_arg(Frame, new Loop{world, window, render, FrameClock()}, 0, 0);
    return 0;
}

bool FramesOutliveRunWindow() {
    return true;
}

}  // namespace engine
