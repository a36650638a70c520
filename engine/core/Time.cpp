/*
 * Keeps the frame clocks in one Clocks record that the getters read and AdvanceFrame moves on.
 * Between two advances the clocks stand still, so readers within a frame see the same time.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

struct Clocks {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    // Totals are doubles so that small frame steps are not lost as the sum grows; the float
    // getters narrow them on reading.
    double time = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.0f;
    float fixedStep = 1.0f / 60.0f;
    long long frames = 0;
};

Clocks& State() {
    return ProcessState::Get<Clocks>();
}

}  // namespace

float Time::deltaTime() {
    return State().delta;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::time() {
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(State().unscaledTime);
}
double Time::timeAsDouble() {
    return State().time;
}
double Time::realtimeAsDouble() {
    return State().unscaledTime;
}
float Time::timeScale() {
    return State().scale;
}
float Time::fixedDeltaTime() {
    return State().fixedStep;
}
long long Time::frameCount() {
    return State().frames;
}

// Zero is accepted and freezes the scaled clocks. A new scale leaves the current deltaTime alone
// and applies from the next AdvanceFrame.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Error("Time scale must be a finite number of 0 or more, not " + ToText(scale));
        return;
    }
    State().scale = scale;
}

// Unlike the time scale, a step of zero is refused too.
void Time::SetFixedDeltaTime(float step) {
    if (!std::isfinite(step) || step <= 0.0f) {
        Log::Error("Fixed time step must be positive, not " + ToText(step));
        return;
    }
    State().fixedStep = step;
}

void Time::AdvanceFrame(float unscaledDelta) {
    Clocks& c = State();
    c.unscaledDelta = unscaledDelta;
    // At scale 0.5 a frame of 0.02 seconds adds 0.01 to time and 0.02 to unscaledTime.
    c.delta = unscaledDelta * c.scale;
    c.unscaledTime += unscaledDelta;
    c.time += c.delta;
    ++c.frames;
}

}  // namespace engine
