#pragma once
// WindowMode: the windowed side of a session: the window, its renderer, the SDK's views and
// the sound device. Builds without a window (-DHOLE_WINDOW=OFF) have a WindowMode that never
// opens and says why.
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/input/InputEvent.h"

namespace engine {
class World;
}

class WindowMode {
  public:
    // Why this process cannot open a window (no display, or a build without one), or empty.
    static std::string Unavailable();
    // Whether Run returns while the platform goes on running the frames (the browser): the
    // session then keeps its world and window instead of ending.
    static bool FramesOutliveRun();
    // Opens the window (of --screen's size in points when given); nullptr with the reason in
    // `error` when it cannot.
    static std::unique_ptr<WindowMode> Open(const Options& options, std::string& error);
    virtual ~WindowMode() = default;

    // Adds the renderer, the SDK's views and the sound device to the world; after its input
    // system, before its audio system.
    virtual void Install(engine::World& world) = 0;
    // Plays until the window closes, the game quits or --frames are done; the exit code. The
    // --input `script` plays through the window's own events, as a player's input would.
    virtual int Run(engine::World& world, const Options& options,
                    std::vector<engine::InputEvent> script) = 0;
};
