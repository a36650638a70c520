// The small pieces of the level flow: the floating ad's rectangle, scene loading with its
// analytics, the completed-level counter and the level record's timed reset.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "game/level/DataMRPL.h"
#include "game/level/MiniVideoRect.h"
#include "game/level/SceneLoadManager.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using testing_support::LevelWorld;
using Texts = std::vector<std::string>;

TEST(MiniVideoRectTest, ScalesFromTheReferenceWidthInSinglePrecision) {
    EXPECT_EQ(MiniVideoRectFor(1080, 1920), (MiniVideoRect{450, 540, 10, 134}));
    // The first three numbers scale by 720/1080 or stay put: 450 becomes 300, 540 becomes 360, the
    // margin of 10 is kept, and 134 gives 89.33, cut to 89.
    EXPECT_EQ(MiniVideoRectFor(720, 1280), (MiniVideoRect{300, 360, 10, 89}));
    // Exactly, 540 * 750 / 1080 is 375. The expected 374 holds only while the float result lands
    // just below that and the fraction is dropped, so a change to double or to rounding breaks
    // this line.
    EXPECT_EQ(MiniVideoRectFor(750, 1334), (MiniVideoRect{312, 374, 10, 93}));
}

TEST(SceneLoadManagerTest, DigitsOfANameKeepEveryDigitInOrder) {
    EXPECT_EQ(SceneLoadManager::DigitsOf("lv12"), "12");
    // Digits from separate runs are joined, so 1, 2 and 3 read as 123.
    EXPECT_EQ(SceneLoadManager::DigitsOf("a1b2c3"), "123");
    EXPECT_EQ(SceneLoadManager::DigitsOf("menu"), "");
}

class LevelPiecesTest : public LevelWorld {};

TEST_F(LevelPiecesTest, LoadsReportTheStartByNameOrIndexAndRefuseUnknownLevels) {
    Start(0);
    // Drops whatever Start recorded, because the journal is compared as a whole below.
    Journal().Clear();
    log.Clear();
    SceneLoadManager::LoadScene("lv1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "sceneName1"));
    SceneLoadManager::LoadScene(0);
    // Both calls mean the same scene, since lv1 sits at build index 0. A load by name reports the
    // digits of the name, a load by index the bare index.
    EXPECT_EQ(Calls(), (Texts{"SdkStats.startLevel(Level1)", "SdkStats.startLevel(Level0)"}));
    Journal().Clear();
    // The build list holds sixty levels, so 60 is the first index past its end and -1 the last
    // before its start.
    SceneLoadManager::LoadScene(60);
    SceneLoadManager::LoadScene(-1);
    EXPECT_TRUE(Calls().empty()) << "no level at an index outside the list";
    SceneLoadManager::LoadScene("lv61");
    EXPECT_EQ(Calls(), (Texts{"SdkStats.startLevel(Level61)"}))
        << "a load by name reports the start whether or not the level exists";
    // One error each for 60, -1 and lv61; the two valid loads added none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "nothing is loaded"), 3);
}

TEST_F(LevelPiecesTest, EachWinPanelShowingCountsOneCompletedLevel) {
    Start(0);
    log.Clear();
    for (int shown = 1; shown <= 2; ++shown) {
        Object("Canvas/WinPanel").SetActive(true);
        Object("Canvas/WinPanel").SetActive(false);
    }
    EXPECT_EQ(testing_support::InfoTexts(log, "curLevel"), (Texts{"curLevel1", "curLevel2"}));
    // An unset counter reads as 1. Each showing logs the current value and then stores the next,
    // so two showings log 1 and 2 and leave 3.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("level_MRPL", 1), 3);

    // The counter saturates at the largest int rather than wrapping to a negative count.
    constexpr int kMax = std::numeric_limits<int>::max();
    engine::PlayerPrefs::SetInt("level_MRPL", kMax - 1);
    for (int shown = 1; shown <= 2; ++shown) {
        Object("Canvas/WinPanel").SetActive(true);
        Object("Canvas/WinPanel").SetActive(false);
        // The first pass steps from kMax - 1 to kMax, the second must stay there.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("level_MRPL", 1), kMax);
    }
}

TEST_F(LevelPiecesTest, KResetsIsFailAfterATenthOfASecondOnlyWithALiveRecord) {
    Start(0);
    engine::GameObject& a = world->CreateObject("RecordA");
    DataMRPL* first = a.AddComponent<DataMRPL>();
    engine::GameObject& b = world->CreateObject("RecordB");
    b.AddComponent<DataMRPL>();
    // The record added last takes over the registration, so K is called below on one that is alive
    // but not registered.
    EXPECT_EQ(DataMRPL::instance.get(), b.GetComponent<DataMRPL>());
    DataMRPL::isFail = true;
    first->K();
    Frames(3);
    EXPECT_TRUE(DataMRPL::isFail) << "the wait is 0.1 s";
    // Eight frames have now run since K, enough to outlast the wait that three did not.
    Frames(5);
    EXPECT_FALSE(DataMRPL::isFail);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "DataMRPL.isFail = false;False"));
    // Both records survive a level load; once the registered one is gone, K starts nothing.
    Manager().Restart();
    Frames(1);
    ASSERT_TRUE(world->FindByPath("RecordA") && world->FindByPath("RecordB"));
    engine::Destroy(*world->FindByPath("RecordB"));
    Frames(1);
    EXPECT_FALSE(DataMRPL::instance);
    first->K();
    // The log is never cleared here, so a count of one also shows that the earlier K raised no
    // such error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no DataMRPL is registered"), 1);
}

// The reset belongs to the record K was called on: hiding that record stops it, hiding the
// registered one does not.
TEST_F(LevelPiecesTest, KRunsTheResetOnTheRecordItWasCalledOn) {
    struct Case {
        const char* hidden;
        bool resets;
    };
    for (const Case c : {Case{"RecordA", false}, Case{"RecordB", true}}) {
        SCOPED_TRACE(c.hidden);
        Reset();
        Start(0);
        DataMRPL* first = world->CreateObject("RecordA").AddComponent<DataMRPL>();
        world->CreateObject("RecordB").AddComponent<DataMRPL>();
        // Without this the two cases would not tell the called record from the registered one.
        ASSERT_NE(DataMRPL::instance.get(), first);
        DataMRPL::isFail = true;
        first->K();
        // Hidden before any frame runs, while the reset is still waiting.
        Object(c.hidden).SetActive(false);
        Frames(10);
        EXPECT_EQ(DataMRPL::isFail, !c.resets);
    }
}

}  // namespace
