/*
 * Keeps a clamped value with its target fraction and moves an image's fill towards that fraction.
 * Value writes only set the target; Update carries it to the image found in Start.
 */
#include "game/audio_ui/Stat.h"

#include <algorithm>

#include "engine/core/Time.h"

void Stat::MyCurrentValue(float value) {
    float clamped = value;
    if (value > maxValue_) {
        overExpLevel_ = value - maxValue_;
        clamped = maxValue_;
    } else if (value < 0.0f) {
        clamped = 0.0f;
    }
    currentValue = clamped;
    currentFill = maxValue_ == 0.0f ? 0.0f : clamped / maxValue_;
}

float Stat::MyOverFlow() {
    const float excess = overExpLevel_;
    overExpLevel_ = 0.0f;
    return excess;
}

bool Stat::IsFull() const {
    return content && content->fillAmount() == 1.0f;
}

void Stat::Initialize(float value, float maxValue) {
    // The maximum goes first because the value write clamps and divides by it: Initialize(30, 100)
    // gives a target of 0.3.
    MyMaxValue(maxValue);
    MyCurrentValue(value);
}

void Stat::Reset() {
    if (content) {
        content->SetFillAmount(0.0f);
    }
}

void Stat::Start() {
    content = GetComponent<engine::Image>();
}

void Stat::Update() {
    if (!missing_.RequireFound(content, *this, "Update",
                               "content (an Image on the bar's object)")) {
        return;
    }
    const float fill = content->fillAmount();
    if (currentFill == fill) {
        return;
    }
    // The clamp stops a long frame from overshooting: at speed 4, 0.1 s covers 0.4 of the gap and
    // 0.5 s all of it.
    const float t = std::clamp(engine::Time::deltaTime() * lerpSpeed, 0.0f, 1.0f);
    content->SetFillAmount(fill + (currentFill - fill) * t);
}
