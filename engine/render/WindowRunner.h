#pragma once
// RunWindow: the windowed frame loop. Each turn reads the window's events (window events to
// the window, everything to ImGui, pointer, touches and keys to the input queue), then runs one
// World::Step, whose render phase draws the picture, then shows it.
//
// - The mouse is the finger: the left button is pointer button 0, positions are points on the
//   letterboxed picture; SDL touch events are touches. A press over an overlay (an ad, a
//   dialog) is not the game's; a release always is, so nothing stays held.
// - Escape (and a device's back key) is the back key, code 27; other keys below 128 go by
//   their character code.
// - Played by hand, frames last the real time (see FrameClock.h), and while the window has no
//   focus the game stands still: no frames, its picture kept on screen.
// - With `frames`, a scripted run: exactly that many frames of the fixed frame time whatever
//   the focus, then the screenshot (if asked for) of the last frame, then the end.
// - A `script` (an --input file) plays as a player would: each event goes into SDL's event queue
//   at its frame (the pointer moved there first), so the overlays see it before the game, just
//   as a real click or key; a click on a widget path presses its centre and releases it at the
//   next frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class World;
class GameWindow;
class RenderSystem;

struct WindowRun {
    std::optional<int> frames;
    std::string screenshot;  // PNG written after the last of `frames`
    std::vector<InputEvent> script;
};

// Returns when the window is closed, the game quits or the frames are done, with the number of
// frames run. Throws WindowError when the screenshot cannot be written.
int RunWindow(World& world, GameWindow& window, RenderSystem& render, const WindowRun& run);
// Whether RunWindow hands the frames to the platform's own loop and returns at once (in the
// browser, whose loop calls each frame): its caller then keeps the world, the window and the
// renderer alive for as long as the page is open.
bool FramesOutliveRunWindow();

}  // namespace engine
