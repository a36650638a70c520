#include "game/framework/FPSTool.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace {

class FPSToolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ProcessState::ResetAll();
        tool = world.CreateObject("fps").AddComponent<FPSTool>();
    }
    engine::World world;
    FPSTool* tool = nullptr;
};

TEST_F(FPSToolTest, ReadsZeroUntilTheFirstWindowCloses) {
    world.RunFrames(30);  // exactly half a second after the window opened: not more
    EXPECT_EQ(tool->fps, 0.0f);
    ASSERT_EQ(engine::Gui::labels().size(), 1u);
    const engine::GuiLabel& label = engine::Gui::labels()[0];
    EXPECT_EQ(label.text, " 0.00");
    EXPECT_EQ(label.fontSize, 50);
    EXPECT_EQ(label.color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label.rect.x, 0.0f);
    EXPECT_EQ(label.rect.y, 0.0f);
}

TEST_F(FPSToolTest, MeasuresOnRealTimeCountingTheClosingFrame) {
    // Eighths of a second keep the clock exact. The window opens at 0.125 s with the first
    // frame counted and closes once more than 0.5 s has passed, at 0.75 s: 6 frames in 0.625 s.
    engine::Time::SetTimeScale(0.0f);
    world.SetFrameTime(0.125f);
    world.RunFrames(5);
    EXPECT_EQ(tool->fps, 0.0f);
    world.RunFrames(1);
    EXPECT_EQ(tool->fps, 9.6f);
    EXPECT_EQ(tool->Label(), " 9.60");
    EXPECT_EQ(tool->frames, 0);
    // The next window: 5 frames from 0.875 s to 1.375 s, over 0.625 s.
    world.RunFrames(5);
    ASSERT_EQ(engine::Gui::labels().size(), 1u);
    EXPECT_EQ(engine::Gui::labels()[0].text, " 8.00");
}

}  // namespace
