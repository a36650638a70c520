#pragma once
// RippleBase: a pulse for buttons that should draw the eye. While its object is active it grows
// the object to `activeScale` times its size over half a second, shrinks it back over the next
// half second, and repeats, on unscaled time (it keeps pulsing while the game is paused).
//
// The base scale is never stored: every step multiplies the live local scale by
// (new factor / old factor), and deactivation divides by the factor, so a scene or animation
// that rescales the button while it pulses changes its base scale. One step a frame, the first
// at activation; the step that takes a phase to its end lands exactly on the phase's target, and
// the next phase takes its first step in the following frame, when the ended one resumes.
//
// The factor is kept finite and above 0, so the scale can never become infinite or not a
// number: an `activeScale` of 0 or below (or not finite) leaves the button still, with one
// warning line, and ScaleFactor refuses such values.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

class RippleBase : public engine::Component {
  public:
    static constexpr float ZoomOutTime = 0.5f;
    static constexpr float ZoomInTime = 0.5f;

    float activeScale = 1.2f;

    ~RippleBase() override = 0;

    float ScaleFactor() const { return scaleFactor_; }
    // A factor of 0 or below, or not finite, is refused with an error line.
    void ScaleFactor(float factor);

    void OnEnable() override;
    void OnDisable() override;

    // The grow and the shrink phase; each starts the other when it ends.
    engine::Coroutine StartClick();
    engine::Coroutine StartExit();

  private:
    // Moves the live scale and the factor to `factor`.
    void ApplyFactor(float factor);
    // activeScale when it is a usable peak, else 1.
    float Peak();

    float scaleFactor_ = 1.0f;
    bool warnedPeak_ = false;
};
