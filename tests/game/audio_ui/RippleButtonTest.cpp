/*
 * Tests a button that pulses between its base scale and activeScale times that scale. One pulse is
 * a grow phase and a shrink phase of half a second each, driven by unscaled time. The fixture sets
 * the button up while it is inactive, because activation starts the pulse. The tests then step the
 * world frame by frame and compare the reported factor with the transform's real scale, including
 * after hiding, disabling and bad input.
 */
#include "game/audio_ui/RippleButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/CoreTestWorld.h"

namespace {

constexpr float kTolerance = 1e-5f;

class RippleButtonTest : public ::testing::Test {
  protected:
    // A button of base scale 2 whose pulse starts now, at factor 1.
    RippleButton& Button(float activeScale = 1.2f) {
        engine::GameObject& o = world.CreateObject("Play");
        o.SetActive(false);
        o.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto* ripple = o.AddComponent<RippleButton>();
        ripple->activeScale = activeScale;
        o.SetActive(true);
        return *ripple;
    }
    // Checks the factor and the transform together, so a factor that is reported but never applied
    // fails. The scale is twice the factor, and so is the error allowed on it.
    static void ExpectScale(const RippleButton& r, float factor, const char* when) {
        EXPECT_NEAR(r.ScaleFactor(), factor, kTolerance) << when;
        const glm::vec3 s = r.transform().localScale();
        EXPECT_NEAR(s.x, 2.0f * factor, 2 * kTolerance) << when;
        EXPECT_NEAR(s.z, 2.0f * factor, 2 * kTolerance) << when;
    }

    // Declared first, so the fresh process state is in place before the log and the world are
    // built, and goes away after them.
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
};

TEST_F(RippleButtonTest, PulsesOnceASecondOnUnscaledTimeWhileTheGameIsPaused) {
    // With the game's time scale at 0 a pulse on scaled time would never move.
    engine::Time::SetTimeScale(0.0f);
    world.SetFrameTime(0.125f);  // eighths keep the clock exact
    RippleButton& ripple = Button();
    ExpectScale(ripple, 1.0f, "at activation");
    // Four grow steps end on the peak; the shrink starts when the grow resumes once more.
    const std::vector<float> factors{1.05f, 1.1f, 1.15f, 1.2f, 1.15f, 1.1f, 1.05f, 1.0f, 1.05f};
    for (std::size_t frame = 0; frame < factors.size(); ++frame) {
        world.Step();
        ExpectScale(ripple, factors[frame], ("frame " + std::to_string(frame + 1)).c_str());
    }
}

TEST_F(RippleButtonTest, PeakFactorsGrowShrinkOrStayAndNeverBreakTheScale) {
    struct Case {
        float activeScale;
        float peak;
        int warnings;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A peak below 1 is valid and makes the button shrink first. Zero, negative and non-finite
    // peaks are replaced by 1, so the button stands still at its base scale.
    for (const Case& c : std::vector<Case>{{1.2f, 1.2f, 0},
                                           {1.0f, 1.0f, 0},
                                           {0.8f, 0.8f, 0},
                                           {0.0f, 1.0f, 1},
                                           {-1.0f, 1.0f, 1},
                                           {nan, 1.0f, 1},
                                           {inf, 1.0f, 1}}) {
        log.Clear();
        world.Step(0.0f);           // the first step, at activation, then moves nothing
        // The 0.25 seconds beyond the phase are not carried over: each step lands exactly on the
        // end of its phase.
        world.SetFrameTime(0.75f);  // one step finishes a phase
        RippleButton& ripple = Button(c.activeScale);
        world.Step();
        ExpectScale(ripple, c.peak, "peak");
        world.Step();
        ExpectScale(ripple, 1.0f, "shrunk");
        world.Step();
        ExpectScale(ripple, c.peak, "next peak");
        // Three phases have run by now, so a count of 1 also shows that the warning is not
        // repeated with each phase.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "activeScale must be above 0"), c.warnings)
            << c.activeScale;
        // The destroyed button is cleared away by the step that follows, so it is not still
        // pulsing in the next case.
        engine::Destroy(ripple.gameObject());
        world.Step();
    }
}

TEST_F(RippleButtonTest, HidingMidPhaseRestoresTheBaseScaleAndShowingStartsAfresh) {
    RippleButton& ripple = Button();
    // At 60 frames a second this is a third of a second, two thirds of the grow phase, so the
    // factor is about 1.13.
    world.RunFrames(20);  // well into the grow phase
    EXPECT_GT(ripple.ScaleFactor(), 1.1f);
    ripple.gameObject().SetActive(false);
    ExpectScale(ripple, 1.0f, "hidden");
    world.RunFrames(10);
    ExpectScale(ripple, 1.0f, "still hidden");

    // The first step runs at once, on the last frame's unscaled time.
    ripple.gameObject().SetActive(true);
    ExpectScale(ripple, 1.0f + 0.2f * 2.0f / 60.0f, "shown again");

    // Disabling the component alone ends the phase as well: it stays at its base scale.
    ripple.SetEnabled(false);
    world.RunFrames(10);
    ExpectScale(ripple, 1.0f, "disabled");
}

TEST_F(RippleButtonTest, AFactorOfZeroOrBelowIsRefused) {
    RippleButton& ripple = Button();
    // Six frames bring the factor to about 1.04, away from 1, so a refused write that reset it
    // would show.
    world.RunFrames(6);
    const float before = ripple.ScaleFactor();
    ripple.ScaleFactor(0.0f);
    ripple.ScaleFactor(-2.0f);
    EXPECT_EQ(ripple.ScaleFactor(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ScaleFactor must be above 0"), 2);
    // Let the pulse run on and then end it: the base scale must still be 2, which a factor of 0
    // let through could have spoiled.
    world.RunFrames(100);
    ripple.gameObject().SetActive(false);
    ExpectScale(ripple, 1.0f, "after refused factors");
}

}  // namespace
