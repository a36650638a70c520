#pragma once
// Stat: a bar widget (the in-play progress bar, the lose panel's bar, the power bar). It keeps a
// value clamped to [0, maximum] and eases the fill of the image on its own object towards
// value / maximum, by frame time x lerpSpeed of the remaining distance each frame (scaled time:
// a paused game freezes the bar).
//
// Contract:
// - Writing MyCurrentValue clamps (strict comparisons): above the maximum the excess is kept
//   for MyOverFlow and the value is the maximum; below 0 the value is 0 and the excess stays.
// - Writing MyMaxValue recomputes nothing; the next value write uses it.
// - A maximum of 0 has no range to fill: the target is 0 and the bar shows empty (never a
//   non-finite fill). A negative maximum is not special.
// - The fill eases with an exact comparison and no snapping: a small step may leave it just
//   below 1, and IsFull is then false.
// - Before the bar's first frame there is no image: only numbers are stored, IsFull is false
//   and Reset does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneRef.h"

class Stat : public engine::Component {
  public:
    float currentValue = 0.0f;
    float lerpSpeed = 0.0f;
    engine::Ref<engine::Image> content;
    float currentFill = 0.0f;

    float MyMaxValue() const { return maxValue_; }
    void MyMaxValue(float value) { maxValue_ = value; }
    float MyCurrentValue() const { return currentValue; }
    void MyCurrentValue(float value);
    // The last excess over the maximum; reading it sets it to 0.
    float MyOverFlow();
    bool IsFull() const;

    void Initialize(float currentValue, float maxValue);
    // Empties the image at once; the target is kept.
    void Reset();

    void Start() override;
    void Update() override;

  private:
    float maxValue_ = 0.0f;
    float overExpLevel_ = 0.0f;
    MissingOnce missing_;
};
