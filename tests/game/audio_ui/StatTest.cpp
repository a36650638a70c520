// The bar widget: clamping with its excess, the eased fill and the bar without a range.
#include "game/audio_ui/Stat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineTypes.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace {

// The maximum comes first here, while Initialize() takes the value first.
struct WriteCase {
    float max, value, current, fill, overflow;
};

class StatTest : public ::testing::Test {
  protected:
    StatTest() { engine::ProcessState::ResetAll(); }
    // Puts the image on the same object as the widget, which takes it up as its content on the
    // first frame.
    Stat& Bar(float lerpSpeed) {
        engine::GameObject& o = world.CreateObject("Bar");
        o.AddComponent<engine::Image>();
        Stat* stat = o.AddComponent<Stat>();
        stat->lerpSpeed = lerpSpeed;
        return *stat;
    }
    engine::World world;
};

TEST_F(StatTest, WritesClampToTheRangeAndKeepTheLastExcess) {
    // A value of 12 with a maximum of 10 is stored as 10, fills the bar and leaves an excess of 2.
    // With a maximum of -2, a value of 1 is cut to -2, the fill is -2 / -2 = 1 and the excess is 1
    // - (-2) = 3.
    const WriteCase cases[] = {
        {10, 12, 10, 1, 2}, {10, -3, 0, 0, 0},   {10, 10, 10, 1, 0},
        {10, 0, 0, 0, 0},   {10, 4, 4, 0.4f, 0}, {-2, 1, -2, 1, 3},
    };
    for (const WriteCase& c : cases) {
        // A new Stat for each case, because an excess stays until it is read. Clamping needs no
        // game object or world.
        Stat stat;
        stat.Initialize(c.value, c.max);
        EXPECT_EQ(stat.currentValue, c.current) << c.max << " / " << c.value;
        EXPECT_EQ(stat.currentFill, c.fill) << c.max << " / " << c.value;
        EXPECT_EQ(stat.MyOverFlow(), c.overflow) << c.max << " / " << c.value;
        EXPECT_EQ(stat.MyOverFlow(), 0.0f) << "reading consumes the excess";
    }
    Stat stat;
    stat.Initialize(12, 10);
    stat.MyCurrentValue(-3);  // the excess of the earlier write stays
    EXPECT_EQ(stat.MyOverFlow(), 2.0f);
    stat.MyMaxValue(20);
    EXPECT_EQ(stat.currentFill, 0.0f) << "a new maximum recomputes nothing";
    // The fill is computed on this write, now with the new maximum: 5 / 20 = 0.25.
    stat.MyCurrentValue(5);
    EXPECT_EQ(stat.currentFill, 0.25f);
}

TEST_F(StatTest, ABarWithoutARangeShowsEmptyNeverANonFiniteFill) {
    // With a maximum of 0 a plain division would give NaN for 0 and infinity for 3, so the fill is
    // 0 instead.
    for (float value : {0.0f, 3.0f, -1.0f}) {
        Stat stat;
        stat.Initialize(value, 0.0f);
        EXPECT_EQ(stat.currentFill, 0.0f) << value;
        EXPECT_TRUE(std::isfinite(stat.currentFill));
    }
}

TEST_F(StatTest, TheFillEasesByFrameTimeTimesSpeedWithoutSnapping) {
    Stat& slow = Bar(6.0f);  // t = 0.1 a frame at 60 frames a second
    Stat& jump = Bar(60.0f);
    EXPECT_FALSE(slow.IsFull()) << "no image before the first frame";
    slow.Initialize(10, 10);
    jump.Initialize(10, 10);
    world.Step();  // Start, then the first ease
    world.Step();
    // The same product the easing uses, so the fill can be compared exactly: one step from 0
    // towards 1 gives t, about 0.1.
    const float t = world.frameTime() * 6.0f;
    // Reset() empties only the image. The target stays at 1, so the next step starts easing back
    // without a new write.
    slow.Reset();  // empty the bar at once to watch it ease back
    jump.Reset();
    EXPECT_EQ(slow.content->fillAmount(), 0.0f);
    world.Step();
    EXPECT_EQ(slow.content->fillAmount(), 0.0f + (1.0f - 0.0f) * t);
    EXPECT_EQ(jump.content->fillAmount(), 1.0f) << "a step of 1 or more lands on the target";
    EXPECT_TRUE(jump.IsFull());
    EXPECT_FALSE(slow.IsFull());
    EXPECT_EQ(slow.currentFill, 1.0f) << "Reset keeps the target";
}

}  // namespace
