#pragma once
// WindowEvents: one SDL event to where it belongs, the same on every platform: ImGui first,
// then the window (resize, focus, close), then pointer, touches and keys to the input queue
// (see WindowRunner.h for how they map).
union SDL_Event;

namespace engine {

class GameWindow;
class RenderSystem;

void DispatchWindowEvent(const SDL_Event& event, GameWindow& window, RenderSystem& render);
// A monotonic clock in seconds, for the frame clock.
double SecondsNow();

}  // namespace engine
