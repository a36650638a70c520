// Every flow of a level as the SDK and the log see it: for each, the exact SDK calls in order
// (the mediation plug-in and the camera shake included) and the exact lines the game logs,
// from the player's action until its result has settled. Each flow starts from a fresh disk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Animator.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using testing_support::LevelWorld;
using Texts = std::vector<std::string>;

class LevelFlowCallsTest;

struct Flow {
    const char* name;
    std::function<void(LevelFlowCallsTest&)> reach;  // not recorded
    std::function<void(LevelFlowCallsTest&)> act;    // recorded
    Texts calls;
    Texts lines;  // "I text", "W text", "E text"
};

class LevelFlowCallsTest : public LevelWorld, public ::testing::WithParamInterface<Flow> {
  public:
    using LevelWorld::Click;
    using LevelWorld::DragHoleTo;
    using LevelWorld::Frames;
    using LevelWorld::FramesUntilActive;
    using LevelWorld::Manager;
    using LevelWorld::Seconds;
    using LevelWorld::Start;

    // The main menu of the first level, the hole's power animation held still so that its own
    // lines stay out of the flows.
    void Menu() {
        Start(0);
        Object("Hole").GetComponent<engine::Animator>()->SetEnabled(false);
    }
    void Playing() {
        Menu();
        Click("Canvas/MainMenu/BtnPlay");
    }
    // Playing, with the hole dragged aside so that the first enemy meets the ball.
    void PlayingIntoAnEnemy() {
        Playing();
        DragHoleTo(-5.0f);
    }
    void Lost() {
        PlayingIntoAnEnemy();
        ASSERT_TRUE(FramesUntilActive("Canvas/LosePanel", 600));
    }
    void Won() {
        Playing();
        ASSERT_TRUE(FramesUntilActive("Canvas/WinPanel", 900));
    }

    // The journal's calls as text; the SDK's answer to a video shows its placement only.
    Texts CallTexts() {
        Texts out;
        for (const auto& e : Journal().entries()) {
            if (e.facet == PublisherSdk::SdkJournal::kShown) {
                continue;  // what came on screen, not a call
            }
            out.push_back(e.facet == "callback"
                              ? "callback." + e.call + "(" + e.args.asArray()[0].asString() + ")"
                              : testing_support::CallText(e));
        }
        return out;
    }
    Texts LogLines() const {
        Texts out;
        for (const engine::LogLine& line : log.lines()) {
            out.push_back(std::string(1, engine::LogLevelLetter(line.level)) + " " + line.text);
        }
        return out;
    }
};

Texts Then(Texts first, const Texts& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A level scene from its creation through its first frame.
const Texts kLevelStartCalls = {"MediationAds.showBanner(bottom,banner)",
                                "SdkAds.openNativeAdAt(mini_video,450,540,10,134)",
                                "SdkAds.isAdReady(level_fail_mfzs)",
                                "SdkStats.customEvent(app_home_show)",
                                "SdkPromo.hasIconPushItem()",
                                "SdkAds.openAd(banner)",
                                "SdkAds.isAdReady(level_fail_mfzs)",
                                "SdkTools.enableKeys()"};
// The first line is the power bar's maximum.
const Texts kLevelStartLines = {"I 2", "I GameManagerOnEnable", "I showpush",
                                "I mWidth450mHeight540", "E openAdmini_video"};

TEST_P(LevelFlowCallsTest, MakesExactlyItsCallsAndLines) {
    const Flow& flow = GetParam();
    flow.reach(*this);
    Journal().Clear();
    log.Clear();
    flow.act(*this);
    EXPECT_EQ(CallTexts(), flow.calls);
    EXPECT_EQ(LogLines(), flow.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, LevelFlowCallsTest,
    ::testing::Values(
        Flow{"FirstStart", [](LevelFlowCallsTest&) {}, [](LevelFlowCallsTest& t) { t.Start(0); },
             kLevelStartCalls, kLevelStartLines},
        // The remembered level is asked for by name in the middle of the creation steps, which
        // still run on the scene first loaded; it follows after that scene's first frame.
        Flow{"StartResumingTheRememberedLevel",
             [](LevelFlowCallsTest&) { engine::PlayerPrefs::SetString("last", "lv5"); },
             [](LevelFlowCallsTest& t) {
                 t.Start(0);
                 t.Frames(1);
             },
             Then(Then({"SdkStats.startLevel(Level5)"}, kLevelStartCalls), kLevelStartCalls),
             Then(Then({"I 2", "I sceneName5"},
                       Texts(kLevelStartLines.begin() + 1, kLevelStartLines.end())),
                  kLevelStartLines)},
        Flow{"Play",
             [](LevelFlowCallsTest& t) { t.Menu(); },
             [](LevelFlowCallsTest& t) { t.Click("Canvas/MainMenu/BtnPlay"); },
             {"SdkAds.closeAd(mini_video)", "SdkAds.openAd(banner)"},
             {"I MyAD:CloseAdmini_video"}},
        Flow{"Lose",
             [](LevelFlowCallsTest& t) { t.PlayingIntoAnEnemy(); },
             [](LevelFlowCallsTest& t) {
                 ASSERT_TRUE(t.FramesUntilActive("Canvas/LosePanel", 600));
             },
             {"CameraShake.shakeOnce(4,4,0.1,1)", "SdkStats.failLevel(Level0,0)",
              "MediationAds.showInterstitial()", "SdkAds.isAdReady(dj_mfzs)"},
             {"I LoseGame", "I LosePanel.activeSelf", "I BtnSkipLevIsReadyTrue"}},
        Flow{"ReviveThroughAWatchedVideo",
             [](LevelFlowCallsTest& t) { t.Lost(); },
             [](LevelFlowCallsTest& t) {
                 t.Click("Canvas/LosePanel/ContinueButton");
                 t.Seconds(1.5f);
             },
             {"SdkStats.customEvent(onVideoPlay,)", "SdkAds.openAd(level_fail_mfzs,callback)",
              "callback.openAd(level_fail_mfzs)", "SdkStats.customEvent(onVideoCompleted,)",
              "SdkStats.customEvent(onVideoFinish,)"},
             {"I ==================> OpenVideo : level_fail_mfzs", "I level_fail_mfzsTrue"}},
        // The answer goes on to the next level before the video's analytics are sent.
        Flow{"SkipThroughAWatchedVideo", [](LevelFlowCallsTest& t) { t.Lost(); },
             [](LevelFlowCallsTest& t) {
                 t.Click("Canvas/LosePanel/BtnSkipLev");
                 t.Seconds(1.5f);
             },
             Then({"SdkStats.customEvent(onVideoPlay,)", "SdkAds.openAd(dj_mfzs,callback)",
                   "callback.openAd(dj_mfzs)", "SdkAds.openAd(banner)",
                   "SdkStats.finishLevel(Level0,0)", "SdkStats.startLevel(Level1)",
                   "SdkStats.customEvent(onVideoCompleted,)",
                   "SdkStats.customEvent(onVideoFinish,)"},
                  kLevelStartCalls),
             Then({"I SkipBtn", "I ==================> OpenVideo : dj_mfzs", "I dj_mfzsTrue"},
                  kLevelStartLines)},
        Flow{"RestartThroughGiveUp", [](LevelFlowCallsTest& t) { t.Lost(); },
             [](LevelFlowCallsTest& t) {
                 t.Click("Canvas/LosePanel/giveup");
                 t.Frames(1);
             },
             Then({"SdkAds.openAd(banner)", "SdkStats.startLevel(Level0)"}, kLevelStartCalls),
             kLevelStartLines},
        // The ball at the finish; the win panel counts the completed level.
        Flow{
            "Win",
            [](LevelFlowCallsTest& t) { t.Playing(); },
            [](LevelFlowCallsTest& t) { ASSERT_TRUE(t.FramesUntilActive("Canvas/WinPanel", 900)); },
            {"SdkAds.openAd(level_win)", "MediationAds.showInterstitial()"},
            {"I LevelWin胜利", "I curLevel1"}},
        Flow{"NextLevel", [](LevelFlowCallsTest& t) { t.Won(); },
             [](LevelFlowCallsTest& t) {
                 t.Click("Canvas/WinPanel/BtnNext");
                 t.Frames(1);
             },
             Then({"SdkAds.openAd(banner)", "SdkStats.finishLevel(Level0,0)",
                   "SdkStats.startLevel(Level1)"},
                  kLevelStartCalls),
             kLevelStartLines},
        Flow{"NextLevelAfterTheSixtieth",
             [](LevelFlowCallsTest& t) {
                 engine::PlayerPrefs::SetString("last", "lv60");
                 t.Start(59);
             },
             [](LevelFlowCallsTest& t) {
                 t.Manager().NextLevelButton();
                 t.Frames(2);
             },
             Then({"SdkAds.openAd(banner)", "SdkStats.finishLevel(Level59,0)",
                   "SdkStats.startLevel(Level0)"},
                  kLevelStartCalls),
             kLevelStartLines},
        Flow{"SettingsAndPrivacy",
             [](LevelFlowCallsTest& t) { t.Menu(); },
             [](LevelFlowCallsTest& t) {
                 t.Click("Canvas/MainMenu/BtnSettings");
                 t.Click("Canvas/SettingsPanel/Btn_privacy");
                 t.Click("Canvas/SettingsPanel/BtnClose");
             },
             {"SdkCore.openPrivacyPolicy()"},
             {"I BtnPrivacy"}}),
    [](const ::testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

}  // namespace
