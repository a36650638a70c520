/*
 * Drives the game's ad calls against a configured SDK backend and compares the SDK journal and the
 * log with expected lines. A table covers the calls that return at once; the rewarded video tests
 * then send a request from a screen component and run the World until the answer arrives. Steps
 * are 0.25 s and the videos last 1 s, so eight steps are ample for an answer. Static build flags
 * can grant a video without the SDK, and the reset in SetUp keeps them from leaking into the next
 * test.
 */
#include "game/ads/MyAD.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "game/ads/IsAdready.h"
#include "game/framework/DataMgr_qor.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "support/CoreTestWorld.h"
#include "support/SdkCalls.h"

namespace {

using testing_support::SdkCalls;
using Lines = std::vector<std::string>;

// Placements: "dj_mfzs" a ready video that is watched, "never_mfzs" one that never fills,
// "failed_mfzs" one that fails, "twice_mfzs" one the SDK answers twice, "level_win" an
// interstitial on every level, "banner".
constexpr const char* kConfig = R"({"pacing": {"firstLevel": 0, "minSeconds": 0,
    "afterRewardedSeconds": 0}, "placements": {
    "dj_mfzs": {"kind": "rewardedVideo", "seconds": 1},
    "never_mfzs": {"kind": "rewardedVideo", "ready": "never"},
    "failed_mfzs": {"kind": "rewardedVideo", "seconds": 1, "ending": "failed"},
    "twice_mfzs": {"kind": "rewardedVideo", "seconds": 1, "ending": "twice"},
    "level_win": {"kind": "interstitial", "seconds": 1},
    "banner": {"kind": "banner"}}})";

class MyADTest : public ::testing::Test {
  protected:
    // The reset comes before Configure, so the backend starts from this test's placements with the
    // flags at their initial values.
    void SetUp() override {
        engine::ProcessState::ResetAll();
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::ParseSdkConfig(engine::ParseJson(kConfig, "test"), "test"));
        world.SetFrameTime(0.25f);
    }
    engine::World world;
    engine::LogCapture log;
};

TEST_F(MyADTest, OperationsReachTheSdkWithTheirLines) {
    // One row: the call, the SDK calls expected for it and the info lines expected for it, both
    // complete and in order.
    struct Case {
        const char* what;
        std::function<void()> call;
        Lines sdk;
        Lines lines;
    };
    // The level and the answer are joined to this with no separators: level 2 and a yes give
    // "level_winlevel2True".
    const std::string kLevel = "IsAdBeOpenInLevel ---adName level_winlevel";
    // By level, the SDK is asked twice before an ad opens, but a negative level asks once and
    // opens nothing even though the answer is true. An empty name stops the by-level and plaque
    // calls before the SDK and the log, while OpenAd and CloseAd pass it on. The stats event for a
    // shown button needs both a ready video and the flag set to true. The overload with an int
    // listener returns true and logs, without reaching the SDK.
    const Case cases[] = {
        {"interstitial by level",
         [] { qor::MyAD::OpenPlaqueByLevel("level_win", 2); },
         {R"(SdkAds.isAdOpenInLevel ["level_win",2] -> true)",
          R"(SdkAds.isAdOpenInLevel ["level_win",2] -> true)", R"(SdkAds.openAd ["level_win"])"},
         {kLevel + "2True"}},
        {"interstitial by a negative level",
         [] { qor::MyAD::OpenPlaqueByLevel("level_win", -1); },
         {R"(SdkAds.isAdOpenInLevel ["level_win",-1] -> true)"},
         {kLevel + "-1True"}},
        {"interstitial by level, unknown placement",
         [] { qor::MyAD::OpenPlaqueByLevel("nope", 1); },
         {R"(SdkAds.isAdOpenInLevel ["nope",1] -> false)",
          R"(SdkAds.isAdOpenInLevel ["nope",1] -> false)"},
         {"IsAdBeOpenInLevel ---adName nopelevel1False"}},
        {"interstitial by level, empty name", [] { qor::MyAD::OpenPlaqueByLevel("", 1); }, {}, {}},
        {"plaque",
         [] { qor::MyAD::OpenPlaque("level_win"); },
         {R"(SdkAds.openAd ["level_win"])"},
         {}},
        {"plaque, empty name",
         [] {
             // Both calls share one row because both are expected to leave no trace.
             qor::MyAD::OpenPlaque("");
             qor::MyAD::ClosePlaque("");
         },
         {},
         {}},
        {"close plaque",
         [] { qor::MyAD::ClosePlaque("level_win"); },
         {R"(SdkAds.closeAd ["level_win"])"},
         {"==================> ClosePlaque : level_win"}},
        {"open ad",
         [] { qor::MyAD::OpenAd(""); },
         {R"(SdkAds.openAd [""])"},
         {"==================> OpenAd : "}},
        {"banner",
         [] {
             qor::MyAD::OpenBanner();
             qor::MyAD::CloseBanner();
         },
         {R"(SdkAds.openAd ["banner"])", R"(SdkAds.closeAd ["banner"])"},
         {"==================> OpenBanner : ", "==================> CloseBanner : "}},
        {"close ad, empty name",
         [] { qor::MyAD::CloseAd(""); },
         {R"(SdkAds.closeAd [""])"},
         {"MyAD:CloseAd"}},
        {"ready, button shown",
         [] { EXPECT_TRUE(qor::MyAD::IsVideoReady("dj_mfzs", true)); },
         {R"(SdkAds.isAdReady ["dj_mfzs"] -> true)", R"(SdkStats.customEvent ["onVideoShow",""])"},
         {"==================> IsVideoReady : dj_mfzs True"}},
        {"ready, no button",
         [] { EXPECT_TRUE(qor::MyAD::IsVideoReady("dj_mfzs", false)); },
         {R"(SdkAds.isAdReady ["dj_mfzs"] -> true)"},
         {"==================> IsVideoReady : dj_mfzs True"}},
        {"not ready",
         [] { EXPECT_FALSE(qor::MyAD::IsVideoReady("never_mfzs", true)); },
         {R"(SdkAds.isAdReady ["never_mfzs"] -> false)"},
         {"==================> IsVideoReady : never_mfzs False"}},
        {"video with a number listener only logs",
         [] { EXPECT_TRUE(qor::MyAD::OpenVideo("dj_mfzs", [](int) { return false; })); },
         {},
         {"==================> OpenVideo : dj_mfzs"}},
    };
    for (const Case& c : cases) {
        // The rows share one backend and one log, so both are emptied for each row to see just its
        // own lines.
        PublisherSdk::SdkBackend::Instance().journal().Clear();
        log.Clear();
        c.call();
        EXPECT_EQ(SdkCalls({"SdkAds", "SdkStats"}), c.sdk) << c.what;
        EXPECT_EQ(testing_support::InfoLines(log), c.lines) << c.what;
    }
}

// The asking screen: counts its rewards.
class Asker : public engine::Component {
  public:
    // Stores the value of each call, so a comparison with {true} checks the number of answers as
    // well as their content.
    std::vector<bool> rewards;
    std::vector<std::string> args;
    void Played(bool ok) { rewards.push_back(ok); }
    // Records into both lists, so a test can check the text that came back with the answer.
    void PlayedWith(bool ok, const std::string& arg) {
        rewards.push_back(ok);
        args.push_back(arg);
    }
};

class RewardedVideoTest : public MyADTest {
  protected:
    // Member initializers run before SetUp, so the screen exists before the reset and Configure;
    // world belongs to the base class and is already built.
    Asker* asker = world.CreateObject("screen").AddComponent<Asker>();
    // Only sends the request. Unless a build flag grants the video at once, the answer needs World
    // steps.
    void Ask(const std::string& adName) {
        qor::MyAD::OpenVideo(adName, qor::MyAD::VideoListener(asker, &Asker::Played));
    }
};

TEST_F(RewardedVideoTest, AWatchedVideoRewardsOnceThenReportsSuccess) {
    Ask("dj_mfzs");
    // Nothing is granted before the SDK has answered.
    EXPECT_TRUE(asker->rewards.empty());
    world.RunFrames(8);
    EXPECT_EQ(asker->rewards, std::vector<bool>{true});
    // The whole journal, unfiltered: the completed event comes between the SDK's answer and the
    // finish event, and this kind of listener asks no isAdReady first.
    EXPECT_EQ(SdkCalls(), (Lines{R"(SdkStats.customEvent ["onVideoPlay",""])",
                                 R"(SdkAds.openAd ["dj_mfzs","callback"])",
                                 R"(callback.openAd ["dj_mfzs",1] -> "Success")",
                                 R"(SdkStats.customEvent ["onVideoCompleted",""])",
                                 R"(SdkStats.customEvent ["onVideoFinish",""])"}));
    EXPECT_EQ(log.texts(), Lines{"==================> OpenVideo : dj_mfzs"});
}

TEST_F(RewardedVideoTest, AFailedOrRefusedVideoReportsFailureAndNeverRewards) {
    // One video plays and fails, the other is refused because it is never ready; both must look
    // the same to the screen, whose listener is not called even with false.
    for (const char* name : {"failed_mfzs", "never_mfzs"}) {
        // The count of 2 below is per request, so the first video's events have to go.
        PublisherSdk::SdkBackend::Instance().journal().Clear();
        Ask(name);
        world.RunFrames(8);
        EXPECT_TRUE(asker->rewards.empty()) << name;
        const Lines calls = SdkCalls({"SdkStats"});
        EXPECT_EQ(calls.back(), R"(SdkStats.customEvent ["onVideoFinish",""])") << name;
        // Two events mean play and finish, without the completed event of a watched video.
        EXPECT_EQ(calls.size(), 2u) << name;
    }
}

TEST_F(RewardedVideoTest, ASecondAnswerForOneRequestIsIgnored) {
    Ask("twice_mfzs");
    world.RunFrames(10);
    // Proves that the SDK really answered twice, since otherwise the single reward would show
    // nothing about the second answer.
    EXPECT_EQ(SdkCalls({"callback"}).size(), 2u);
    EXPECT_EQ(asker->rewards, std::vector<bool>{true});
    EXPECT_EQ(SdkCalls({"SdkStats"}).size(), 3u);  // play, completed, finish
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "second result"), 1);
}

TEST_F(RewardedVideoTest, AnAnswerAfterTheScreenIsGoneReachesNoDestroyedComponent) {
    Ask("dj_mfzs");
    // From here asker points to a destroyed component, so the checks use the log and the journal
    // and never read its lists.
    world.Destroy(asker->gameObject());
    world.RunFrames(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the reward is dropped"), 1);
    EXPECT_EQ(SdkCalls({"SdkStats"}).back(), R"(SdkStats.customEvent ["onVideoFinish",""])");
    // The count equals that of a watched video with the screen still there: the loss of the
    // listener does not suppress the stats.
    EXPECT_EQ(SdkCalls({"SdkStats"}).size(), 3u);
}

TEST_F(RewardedVideoTest, ReviewBuildsGrantVideosAtOnceWithoutTheSdk) {
    qor::DataMgr_qor::isSuCaiVer = true;
    Ask("never_mfzs");
    // The reward is there without any World step, and for a placement that is never ready.
    EXPECT_EQ(asker->rewards, std::vector<bool>{true});
    qor::MyAD::OpenVideo("never_mfzs", qor::MyAD::VideoListenerWithArg(asker, &Asker::PlayedWith),
                         "skin3");
    EXPECT_EQ(asker->args, Lines{"skin3"});
    // The first flag is cleared so that isPingCeVer alone accounts for the readiness below.
    qor::DataMgr_qor::isSuCaiVer = false;
    qor::DataMgr_qor::isPingCeVer = true;
    EXPECT_TRUE(qor::MyAD::IsVideoReady("never_mfzs", true));
    // Covers the whole test: not even the stats event of a shown button was sent.
    EXPECT_TRUE(SdkCalls().empty());
}

TEST_F(RewardedVideoTest, TheTextListenerGetsItsTextAndANotReadyVideoShowsTheToast) {
    qor::MyAD::OpenVideo("dj_mfzs", qor::MyAD::VideoListenerWithArg(asker, &Asker::PlayedWith),
                         "x");
    world.RunFrames(8);
    EXPECT_EQ(asker->args, Lines{"x"});
    PublisherSdk::SdkBackend::Instance().journal().Clear();
    // Unlike the plain listener, the one with a text asks for readiness first. A no brings up the
    // toast, yet the request to open the ad still follows it.
    qor::MyAD::OpenVideo("never_mfzs", qor::MyAD::VideoListenerWithArg(asker, &Asker::PlayedWith),
                         "y");
    EXPECT_EQ(SdkCalls({"SdkAds", "SdkTools"}),
              (Lines{R"(SdkAds.isAdReady ["never_mfzs"] -> false)",
                     R"(SdkTools.showToast ["广告还没准备好！"])",
                     R"(SdkAds.openAd ["never_mfzs","callback"])"}));
}

TEST_F(MyADTest, IsAdreadyAsksWithTheButtonShown) {
    auto* ready = world.CreateObject("btn").AddComponent<qor::IsAdready>();
    EXPECT_TRUE(ready->IsVideoReady("dj_mfzs"));
    // This event appears only when the button flag is true, so it shows which flag the component
    // passes on.
    EXPECT_EQ(SdkCalls({"SdkStats"}), Lines{R"(SdkStats.customEvent ["onVideoShow",""])"});
}

}  // namespace
