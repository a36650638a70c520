// The browser's frame loop: the page owns the thread, so the frames are handed to the browser's
// own loop, one each time it paints (requestAnimationFrame), and RunWindow returns at once.
// Its caller keeps the world, the window and the renderer alive (FramesOutliveRunWindow).
//
// A scripted run (--frames N, --input, --screenshot) plays as on the desktop: N frames of the
// fixed step whatever the tab's focus, the script through SDL's event queue, the screenshot of
// the last frame into the page's file system; then the loop ends and the page hears of it
// (Module.onScriptDone, with the screenshot's path or an error), the last picture kept.
#include <SDL.h>
#include <emscripten.h>

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/FrameClock.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScriptPlayer.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRunner.h"

namespace engine {
namespace {

struct Loop {
    World& world;
    GameWindow& window;
    RenderSystem& render;
    WindowRun run;
    FrameClock clock;
    ScriptPlayer player;
    int done = 0;
};

// Ends the frames and tells the page: `result` is the screenshot's path (empty when none was
// asked for), or `error` what went wrong.
void EndScript(const std::string& result, const std::string& error) {
    emscripten_cancel_main_loop();
    EM_ASM(
        {
            if (Module.onScriptDone) {
                Module.onScriptDone(UTF8ToString($0), UTF8ToString($1));
            }
        },
        result.c_str(), error.c_str());
}

void Frame(void* data) {
    Loop& loop = *static_cast<Loop*>(data);
    const bool scripted = loop.run.frames.has_value();
    if (scripted && loop.done >= *loop.run.frames) {
        EndScript({}, {});  // --frames 0: nothing to run
        return;
    }
    if (scripted) {
        loop.player.Push(loop.done);
    }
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
        if (scripted) {
            EndScript({}, "the game ended after " + std::to_string(loop.done) + " frames");
        }
        return;
    }
    // A hidden tab runs no frames (the browser paints none there either), as the desktop's
    // unfocused window; its sound is paused through the focus it lost.
    const std::optional<float> frame =
        loop.clock.Next(SecondsNow(), scripted || Application::isFocused());
    if (!frame) {
        return;
    }
    loop.world.Step(*frame);
    ++loop.done;
    const bool last = scripted && loop.done == *loop.run.frames;
    std::string error;
    if (last && !loop.run.screenshot.empty()) {
        try {
            loop.window.SaveScreenshot(loop.run.screenshot);
        } catch (const WindowError& e) {
            error = e.what();
        }
    }
    loop.window.Present();
    EM_ASM({
        if (Module.onFrame) {
            Module.onFrame();
        }
    });
    if (last) {
        EndScript(error.empty() ? loop.run.screenshot : std::string(), error);
    }
}

}  // namespace

int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun& run) {
    const float fixed = run.frames ? world.frameTime() : 0.0f;
    auto* loop =
        new Loop{world, window, render, run, FrameClock(fixed), ScriptPlayer(run.script, window)};
    emscripten_set_main_loop_arg(Frame, loop, 0, 0);
    return 0;
}

bool FramesOutliveRunWindow() {
    return true;
}

}  // namespace engine
