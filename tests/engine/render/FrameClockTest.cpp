#include "engine/render/FrameClock.h"

#include <gtest/gtest.h>

using engine::FrameClock;

TEST(FrameClock, PlayedByHandFramesLastTheRealTimeWithinBounds) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(*clock.Next(100.0, true), FrameClock::kFirstFrame);
    EXPECT_FLOAT_EQ(*clock.Next(100.02, true), 0.02f);
    // A stall (the window dragged, a slow disk) counts as one long frame at most.
    EXPECT_FLOAT_EQ(*clock.Next(105.0, true), FrameClock::kMaxFrame);
    // A clock that stepped back never makes a negative frame.
    EXPECT_FLOAT_EQ(*clock.Next(104.0, true), 0.0f);
}

TEST(FrameClock, WithoutFocusNoFrameRunsAndTheTimeAwayIsNotCharged) {
    FrameClock clock;
    clock.Next(10.0, true);
    EXPECT_FALSE(clock.Next(10.1, false).has_value());
    EXPECT_FALSE(clock.Next(70.0, false).has_value());
    // Back after a minute: the next frame is a nominal one, not a minute (nor the cap).
    EXPECT_FLOAT_EQ(*clock.Next(70.2, true), FrameClock::kFirstFrame);
    EXPECT_NEAR(*clock.Next(70.21, true), 0.01f, 1e-4f);
}

TEST(FrameClock, ScriptedRunsUseTheFixedStepWhateverTheWallClock) {
    FrameClock clock(1.0f / 60.0f);
    for (double now : {0.0, 0.5, 0.5, 9.0}) {
        EXPECT_FLOAT_EQ(*clock.Next(now, true), 1.0f / 60.0f);
    }
}
