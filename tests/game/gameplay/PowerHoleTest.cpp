// The power bar's cycle: the worked example of gains, overdue decay and the jump to full, the
// bar's maximum from the enemy container, and a small bar that powers at once.
#include "game/gameplay/PowerHole.h"

#include <gtest/gtest.h>

#include "game/gameplay/PlayerMovment.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using testing_support::LevelWorld;

class PowerHoleTest : public LevelWorld {
  protected:
    PowerHole& Power() { return *Object("PowerHole").GetComponent<PowerHole>(); }
    Stat& Bar() { return *Power().ProwerBar; }
};

TEST_F(PowerHoleTest, TheMaximumCountsTheActiveEnemyHierarchy) {
    Start(0);
    EXPECT_EQ(PowerHole::CountActive(Object("Enemies")), 4);
    EXPECT_EQ(Bar().MyMaxValue(), 2.0f);  // floor(4 / 2)
    Object("Enemies/Enemy1").SetActive(false);
    EXPECT_EQ(PowerHole::CountActive(Object("Enemies")), 3);
    Object("Enemies").SetActive(false);
    EXPECT_EQ(PowerHole::CountActive(Object("Enemies")), 0);
}

TEST_F(PowerHoleTest, TheWorkedCycleGainsDecaysAndGoesFullWithinTwoOfTheTop) {
    Start(0);
    // The scene's small bar powered at once; keep its animation from re-arming this cycle.
    Object("Hole").GetComponent<engine::Animator>()->SetEnabled(false);
    PowerHole& power = Power();
    Bar().Initialize(0, 10);
    power.changeBar = true;
    power.startWaitTime = 5;
    Seconds(6);  // empty for more than one period: the countdown runs below zero
    power.AddValuePawerBar();
    EXPECT_EQ(Bar().currentValue, 2.0f);
    Frames(1);
    EXPECT_EQ(Bar().currentValue, 1.0f) << "the overdue decay step";
    for (int i = 0; i < 3; ++i) {
        power.AddValuePawerBar();
        Frames(30);
    }
    EXPECT_EQ(Bar().currentValue, 7.0f);
    EXPECT_TRUE(power.changeBar);
    power.AddValuePawerBar();
    Frames(1);
    EXPECT_EQ(Bar().currentValue, 10.0f);
    EXPECT_FALSE(power.changeBar);
    Seconds(5.5f);
    EXPECT_EQ(Bar().currentValue, 10.0f) << "no decay while powered";
    power.AddValuePawerBar();
    EXPECT_EQ(Bar().currentValue, 10.0f) << "gains are capped";
}

TEST_F(PowerHoleTest, ASmallBarPowersAtOnceAndTheAnimationsEndReArmsItThreeSecondsLater) {
    Start(0);  // maximum 2: the full check holds at 0
    EXPECT_FALSE(Power().changeBar);
    EXPECT_EQ(Bar().currentValue, 2.0f);
    // The power clip lasts 1 s and calls EndOfAnimation at its end; 3 s later the bar empties.
    Seconds(1.05f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "EndOfAnimation"));
    log.Clear();
    Seconds(2.9f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "OffPowerHoleAnimation"));
    Seconds(0.2f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OffPowerHoleAnimation"));
    EXPECT_FALSE(Power().changeBar) << "re-armed, then full again in the same cycle";
}

}  // namespace
