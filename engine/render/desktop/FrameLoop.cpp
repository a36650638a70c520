// The desktop's frame loop: the game owns the thread and runs until the window closes. A
// scripted run (--frames, --input) plays its input script through SDL's event queue.
#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/render/FrameClock.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScriptPlayer.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowRunner.h"

namespace engine {

int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun& run) {
    const bool scripted = run.frames.has_value();
    FrameClock clock(scripted ? world.frameTime() : 0.0f);
    ScriptPlayer player(run.script, window);
    int done = 0;
    // With zero frames asked for, nothing is stepped and no screenshot is taken.
    while (!world.quitRequested() && !window.closeRequested() &&
           (!scripted || done < *run.frames)) {
        SDL_Event event;
        if (!scripted && !Application::isFocused()) {
            // Away from the game: sleep until something happens, keep the picture up.
            clock.Next(SecondsNow(), false);
            // Without events the loop wakes about four times a second. One event is handled per
            // turn; the next turn takes another without waiting if one is queued.
            if (SDL_WaitEventTimeout(&event, 250)) {
                DispatchWindowEvent(event, window, render);
            }
            // Draws without a World::Step, so the picture is refreshed while game time stands
            // still.
            render.Draw(world);
            window.Present();
            continue;
        }
        // The count of finished frames is also the index of the coming one, starting at 0. Pushing
        // before the poll lets this frame's scripted events be dispatched before its step.
        player.Push(done);
        while (SDL_PollEvent(&event)) {
            DispatchWindowEvent(event, window, render);
        }
        const std::optional<float> frame = clock.Next(SecondsNow(), true);
        world.Step(*frame);
        ++done;
        if (scripted && done == *run.frames && !run.screenshot.empty()) {
            // Taken after the step has drawn and before Present, because a buffer swap may leave
            // the back buffer undefined. For 3 frames this happens when the count reaches 3, on
            // the frame with index 2.
            window.SaveScreenshot(run.screenshot);
        }
        window.Present();
    }
    return done;
}

// The loop above blocks until the run is over, so the caller may release everything once it
// returns.
bool FramesOutliveRunWindow() {
    return false;
}

}  // namespace engine
