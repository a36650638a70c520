/*
 * Makes a button pulse without end: StartClick grows it to Peak, StartExit shrinks it back to 1,
 * and each starts the other when it finishes. Both scale through ApplyFactor, which records in
 * scaleFactor_ how much of the object's current scale is due to the pulse. OnDisable uses that
 * record to undo the pulse.
 */
#include "game/audio_ui/RippleBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio_ui/RippleButton.h"

namespace {

bool UsableFactor(float f) {
    return std::isfinite(f) && f > 0.0f;
}

// The phase's parameter 2t reaches 1 when t reaches its half second.
float PhaseProgress(float elapsed, float length) {
    // The last frame usually overshoots, and the clamp makes the phase end exactly on its target:
    // 0.55 of 0.5 seconds gives 1, not 1.1.
    return std::clamp(elapsed / length, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

RippleBase::~RippleBase() = default;

// Changes the record only, not the transform. Zero is refused because ApplyFactor and OnDisable
// divide by it.
void RippleBase::ScaleFactor(float factor) {
    if (!UsableFactor(factor)) {
        engine::Log::Error(Describe() + ": ScaleFactor must be above 0, not " +
                           engine::ToText(factor));
        return;
    }
    scaleFactor_ = factor;
}

void RippleBase::OnEnable() {
    scaleFactor_ = 1.0f;
    StartCoroutine(StartClick());
}

void RippleBase::OnDisable() {
    // Disabling the component alone must end the phase too, so that one phase runs at a time.
    StopAllCoroutines();
    // Dividing by the recorded factor gives back the scale without the pulse: 2.2 at factor 1.1
    // returns to 2.
    transform().SetLocalScale(transform().localScale() / scaleFactor_);
    scaleFactor_ = 1.0f;
}

void RippleBase::ApplyFactor(float factor) {
    // Multiplies by the change in factor, so scaling done by other code is kept: 2.2 at factor 1.1
    // becomes 2.1 at 1.05.
    transform().SetLocalScale(transform().localScale() * (factor / scaleFactor_));
    scaleFactor_ = factor;
}

float RippleBase::Peak() {
    if (UsableFactor(activeScale)) {
        return activeScale;
    }
    // Peak is asked every frame, so the flag limits the warning to one per component.
    if (!warnedPeak_) {
        warnedPeak_ = true;
        engine::Log::Warning(Describe() + ": activeScale must be above 0, not " +
                             engine::ToText(activeScale) + "; the button stays still");
    }
    return 1.0f;
}

engine::Coroutine RippleBase::StartClick() {
    float t = 0.0f;
    while (t < ZoomOutTime) {
        t += engine::Time::unscaledDeltaTime();
        ApplyFactor(Lerp(1.0f, Peak(), PhaseProgress(t, ZoomOutTime)));
        co_await engine::NextFrame{};
    }
    StartCoroutine(StartExit());
}

engine::Coroutine RippleBase::StartExit() {
    float t = 0.0f;
    // Starts from the factor actually reached, so changing activeScale between phases causes no
    // jump.
    const float start = scaleFactor_;
    while (t < ZoomInTime) {
        t += engine::Time::unscaledDeltaTime();
        ApplyFactor(Lerp(start, 1.0f, PhaseProgress(t, ZoomInTime)));
        co_await engine::NextFrame{};
    }
    StartCoroutine(StartClick());
}

void RegisterRippleButton(engine::TypeRegistry& registry) {
    registry.Register<RippleButton>("RippleButton").Field("activeScale", &RippleBase::activeScale);
}
