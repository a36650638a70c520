#pragma once
// FrameClock: how long each windowed frame lasts.
//
// Played by hand, a frame lasts the real time since the last one, at most kMaxFrame (a frame
// that stalled, say while the window was dragged, does not fling the game forward). A scripted
// run (--frames N) uses the fixed frame time of a headless run instead, so its screenshots are
// the same on every machine and every run. While the window has no focus there is no frame at
// all: the game stands still, and the time away is not charged to the next frame.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <algorithm>
#include <optional>

namespace engine {

class FrameClock {
  public:
    static constexpr float kMaxFrame = 0.25f;
    // The first frame, and the first after the focus comes back, have no last frame to measure
    // from: they last one nominal frame.
    static constexpr float kFirstFrame = 1.0f / 60.0f;

    // `fixedFrame` > 0: every frame lasts that long.
    explicit FrameClock(float fixedFrame = 0.0f) : fixed_(fixedFrame) {}

    // The length of the frame to run now (`now` in seconds of a steady clock), or nothing while
    // unfocused.
    std::optional<float> Next(double now, bool focused) {
        if (!focused) {
            running_ = false;
            return std::nullopt;
        }
        const double since = running_ ? now - last_ : kFirstFrame;
        last_ = now;
        running_ = true;
        if (fixed_ > 0.0f) {
            return fixed_;
        }
        return std::clamp(static_cast<float>(since), 0.0f, kMaxFrame);
    }

  private:
    float fixed_;
    double last_ = 0.0;
    bool running_ = false;
};

}  // namespace engine
