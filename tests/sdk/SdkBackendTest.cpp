/*
 * Plays the game's side of the publisher SDK against a configurable backend: settings describe the
 * placements, the static Sdk calls open ads, and stepping the world brings fills, endings and
 * answers due. Answers are posted to the world's scheduler instead of being given inside the
 * opening call, so a test has to step the world before it looks for them. Request collects the
 * answers with their times, while Backend() shows what is on screen and what was decided. The
 * backend is shared by the whole process, so tests that run several cases reset it and configure
 * it again.
 */
#include "sdk/SdkBackend.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/MediationAds.h"
#include "sdk/PublisherSdk.h"
#include "tests/sdk/SdkFixture.h"

using namespace PublisherSdk;

namespace {

// One callback as it arrived. The request id tells the answers of different requests apart.
struct Answer {
    AdResult result;
    double at;  // unscaled seconds since start
    int requestId;
};

// Opens `placement` with a callback that records every answer.
struct Request {
    std::vector<Answer> answers;
    // The callback holds this object's address, so a Request must stay where it is and outlive
    // every answer that can still arrive.
    void Open(const std::string& placement) {
        SdkAds::openAd(placement, [this](AdResult result, const AdParams& params) {
            // The clock is read on delivery, so the recorded time is that of the answer and not of
            // the request.
            answers.push_back({result, engine::Time::realtimeAsDouble(), params.requestId});
        });
    }
};

// A ten-second video. With no ready setting it can be opened at once.
const std::vector<std::string> kVideo = {"placements.dj_mfzs.kind=rewardedVideo",
                                         "placements.dj_mfzs.seconds=10"};

// Takes the base by value, so the shared settings stay as they are and the extra lines follow
// them.
std::vector<std::string> With(std::vector<std::string> base, const std::vector<std::string>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

}  // namespace

using SdkBackendTest = SdkFixture;

TEST_F(SdkBackendTest, RewardedVideoEndingsAnswerAsConfigured) {
    // `shown` tells whether the ad is on screen one frame after opening. The window includes
    // firstAt and excludes lastBefore, and is not checked when no answer is expected.
    struct Case {
        const char* ending;
        bool shown;
        std::vector<AdResult> results;
        double firstAt, lastBefore;  // window of the answers, seconds
    };
    // The times follow from a 10 second video with closeAfter=4. Watched ends at 10, closedEarly
    // at 4, and late answers 5 seconds after the end, at 15. Failed never reaches the screen and
    // answers within the first frames. closeAfter is set in every case, but only closedEarly acts
    // on it.
    const std::vector<Case> cases = {
        {"watched", true, {AdResult::Success}, 10.0, 10.1},
        {"closedEarly", true, {AdResult::Failed}, 4.0, 4.1},
        {"failed", false, {AdResult::Failed}, 0.0, 0.05},
        {"never", true, {}, 0.0, 0.0},
        {"late", true, {AdResult::Success}, 15.0, 15.1},
        {"twice", true, {AdResult::Success, AdResult::Success}, 10.0, 10.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        // The windows count from zero. If the 60 seconds of the previous case still stood on the
        // clock, an answer due at 4 would be recorded past 64.
        engine::ProcessState::ResetAll();
        Configure(With(kVideo, {std::string("placements.dj_mfzs.ending=") + c.ending,
                                "placements.dj_mfzs.closeAfter=4"}));
        Request request;
        request.Open("dj_mfzs");
        EXPECT_TRUE(request.answers.empty()) << "answered inside the opening call";
        world.Step();
        EXPECT_EQ(Backend().fullscreen().has_value(), c.shown);
        // Runs far beyond the latest expected answer, at 15 seconds, so that a surplus one would
        // show up in the results.
        RunSeconds(60);
        std::vector<AdResult> results;
        for (const Answer& a : request.answers)
            results.push_back(a.result);
        EXPECT_EQ(results, c.results);
        if (!request.answers.empty()) {
            EXPECT_GE(request.answers.front().at, c.firstAt);
            EXPECT_LT(request.answers.back().at, c.lastBefore);
        }
        if (c.results.size() == 2) {
            EXPECT_GT(request.answers[1].at, request.answers[0].at)
                << "second answer a frame later";
        }
        // Holds for the ending that never answers as well: the video leaves the screen even though
        // the game hears nothing.
        EXPECT_FALSE(Backend().fullscreen().has_value());
    }
}

TEST_F(SdkBackendTest, VideoRunsOnUnscaledTimeAndClosingEarlyEarnsNothing) {
    Configure(kVideo);
    engine::Time::SetTimeScale(0.0f);  // the game pauses while the video plays
    Request request;
    request.Open("dj_mfzs");
    RunSeconds(4);
    ASSERT_TRUE(Backend().fullscreen().has_value());
    EXPECT_EQ(Backend().fullscreen()->kind, PlacementKind::RewardedVideo);
    // Ten seconds less the four that ran. On scaled time, which stands still here, all ten would
    // remain.
    EXPECT_NEAR(Backend().fullscreen()->remaining, 6.0f, 0.05f);
    // Closing takes the ad away but only posts the answer, which arrives with the next step.
    Backend().CloseFullscreen();
    EXPECT_TRUE(request.answers.empty());
    world.Step();
    ASSERT_EQ(request.answers.size(), 1u);
    EXPECT_EQ(request.answers[0].result, AdResult::Failed);
    RunSeconds(20);  // the end that was scheduled for the closed video must not answer again
    EXPECT_EQ(request.answers.size(), 1u);
}

TEST_F(SdkBackendTest, NotReadyUnknownAndBusyAnswerNotReadyNextFrame) {
    Configure(
        With(kVideo, {"placements.never.kind=rewardedVideo", "placements.never.ready=never"}));
    Request unknown, never, first, busy;
    unknown.Open("no_such_placement");
    never.Open("never");
    // This has to open before `busy`, which is refused because the screen is already taken.
    first.Open("dj_mfzs");
    busy.Open("dj_mfzs");
    EXPECT_TRUE(unknown.answers.empty() && never.answers.empty() && busy.answers.empty());
    world.Step();
    for (Request* r : {&unknown, &never, &busy}) {
        ASSERT_EQ(r->answers.size(), 1u);
        EXPECT_EQ(r->answers[0].result, AdResult::NotReady);
    }
    EXPECT_TRUE(first.answers.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no_such_placement"), 1);
    // Refused requests get ids of their own too, so a game can match each answer to its call.
    EXPECT_NE(unknown.answers[0].requestId, never.answers[0].requestId);
}

TEST_F(SdkBackendTest, FillDelayMakesReadyLaterAndAgainAfterEachShow) {
    Configure(With(kVideo, {"placements.dj_mfzs.ready=5"}));
    EXPECT_FALSE(SdkAds::isAdReady("dj_mfzs"));
    // The extra 0.05 seconds let the frame that completes the fill pass.
    RunSeconds(5.05f);
    EXPECT_TRUE(SdkAds::isAdReady("dj_mfzs"));
    Request request;
    request.Open("dj_mfzs");
    RunSeconds(10.05f);
    ASSERT_EQ(request.answers.size(), 1u);
    // The refill counts from the end of the show. Opened at about 5.05, the ad would be ready
    // again near 10.05 if the count began at the opening, well before the video ends near 15.05.
    EXPECT_FALSE(SdkAds::isAdReady("dj_mfzs")) << "the shown ad is spent";
    RunSeconds(5.05f);
    EXPECT_TRUE(SdkAds::isAdReady("dj_mfzs"));
    EXPECT_FALSE(SdkAds::isAdReady("unknown"));
}

TEST_F(SdkBackendTest, InterstitialPacingKeepsAdsFair) {
    // No pacing is set, so the default rules for the first level and for the gap between
    // interstitials are the ones tested.
    Configure({"placements.level_win.kind=interstitial", "placements.level_win.seconds=5",
               "placements.mediation_interstitial.kind=interstitial"});
    // Refused requests are recorded as decisions too, so only those marked as shown are counted.
    const auto shownCount = [] {
        int n = 0;
        for (const auto& d : Backend().interstitialDecisions())
            n += d.shown;
        return n;
    };
    SdkStats::startLevel("Level1");
    SdkStats::startLevel("Level2");
    SdkAds::openAd("level_win");
    EXPECT_FALSE(Backend().fullscreen().has_value()) << "none before the third level";
    SdkStats::startLevel("Level3");
    SdkAds::openAd("level_win");
    MediationAds::showInterstitial();  // the game asks for two in a row on a win
    ASSERT_TRUE(Backend().fullscreen().has_value());
    EXPECT_EQ(Backend().fullscreen()->placement, "level_win");
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(Backend().interstitialDecisions().back().reason, "another ad is on screen");
    // Letting the five seconds run out clears the screen. The next refusal can then come only from
    // the gap between interstitials, not from an ad in the way.
    RunSeconds(5.05f);
    EXPECT_FALSE(Backend().fullscreen().has_value());
    SdkAds::openAd("level_win");
    EXPECT_NE(Backend().interstitialDecisions().back().reason.find("after the last interstitial"),
              std::string::npos);
    RunSeconds(45);
    SdkAds::openAd("level_win");
    EXPECT_EQ(shownCount(), 2);
}

// The decisions are kept for the developer's eyes, a window of the latest: every level attempt
// adds some, and a long session once grew the list without end.
TEST_F(SdkBackendTest, OnlyTheLatestInterstitialDecisionsAreKept) {
    Configure({"placements.level_win.kind=interstitial"});
    // Thirty more than the window holds. No frame runs between the requests, so the limit must be
    // kept without help from a world step.
    const int requests = static_cast<int>(SdkBackend::kDecisionsKept) + 30;
    for (int i = 0; i < requests; ++i) {
        SdkAds::openAd("level_win");
    }
    EXPECT_EQ(Backend().interstitialDecisions().size(), SdkBackend::kDecisionsKept);
    EXPECT_EQ(Backend().interstitialDecisions().back().placement, "level_win");
}

TEST_F(SdkBackendTest, NoInterstitialRightAfterRewardedVideo) {
    // firstLevel=0 lifts the level rule. No level is started here, so otherwise that rule could
    // refuse the interstitial and hide what the video does.
    Configure(With(kVideo, {"placements.level_win.kind=interstitial", "pacing.firstLevel=0"}));
    Request video;
    video.Open("dj_mfzs");
    RunSeconds(10.05f);
    SdkAds::openAd("level_win");
    EXPECT_FALSE(Backend().fullscreen().has_value());
    RunSeconds(30);
    bool closed = false;
    Request interstitial;
    interstitial.Open("level_win");
    ASSERT_TRUE(Backend().fullscreen().has_value());
    // The screen is cleared first, so the following request is held back by the pacing and not by
    // an open ad. Its callback must run all the same, or a game that waits for the close before
    // going on would be stuck.
    Backend().CloseFullscreen();
    MediationAds::showInterstitial([&] { closed = true; });  // held back, still told it closed
    EXPECT_FALSE(closed);
    world.Step();
    EXPECT_TRUE(closed);
    ASSERT_EQ(interstitial.answers.size(), 1u);
    // An interstitial closed by hand counts as a success, unlike a video, where closing early
    // gives Failed.
    EXPECT_EQ(interstitial.answers[0].result, AdResult::Success);
}

TEST_F(SdkBackendTest, IsAdOpenInLevelFollowsThePlacementRule) {
    Configure({"placements.a.kind=interstitial", "placements.a.levels=[2,5]",
               "placements.b.kind=interstitial", "placements.c.kind=rewardedVideo"});
    EXPECT_FALSE(SdkAds::isAdOpenInLevel("a", 1));
    EXPECT_TRUE(SdkAds::isAdOpenInLevel("a", 5));
    EXPECT_TRUE(SdkAds::isAdOpenInLevel("b", -3));  // "all" is the default
    // The default of all levels does not extend to a rewarded video: a known placement of that
    // kind still answers false.
    EXPECT_FALSE(SdkAds::isAdOpenInLevel("c", 1));
    EXPECT_FALSE(SdkAds::isAdOpenInLevel("unknown", 1));
}

TEST_F(SdkBackendTest, BannersShowWhereAskedAndClose) {
    Configure({"placements.banner.kind=banner", "placements.banner.position=top",
               "placements.late.kind=banner", "placements.late.ready=2"});
    SdkAds::openAd("banner");
    SdkAds::openAd("late");
    MediationAds::showBanner(BannerPosition::Bottom, BannerType::Banner);
    // The late banner is still waiting for its fill, so two are up, in the order they were opened.
    // The one from MediationAds is listed under that name and not under a configured placement.
    auto banners = Backend().banners();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].placement, "banner");
    EXPECT_EQ(banners[0].position, BannerPosition::Top);
    EXPECT_EQ(banners[1].placement, "MediationAds");
    RunSeconds(2.05f);
    EXPECT_EQ(Backend().banners().size(), 3u) << "a banner shows once it is filled";
    // Closing goes by placement name, so the banner opened through MediationAds stays up.
    SdkAds::closeAd("banner");
    SdkAds::closeAd("late");
    banners = Backend().banners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].type, BannerType::Banner);
}

TEST_F(SdkBackendTest, NativeAdsHoldTheirRectangleAndDropWithTheirObject) {
    Configure({"placements.mini_video.kind=native", "placements.load_msg.kind=native",
               "placements.slow.kind=native", "placements.slow.ready=1"});
    // The call takes the size first and the position after it, while PixelRect starts with the
    // position: (450, 540, 10, 134) becomes {10, 134, 450, 540}.
    SdkAds::openNativeAdAt("mini_video", 450, 540, 10, 134);
    SdkAds::openNativeAdAt("slow", 10, 10, 0, 0);  // not loaded at the call: dropped
    auto ads = Backend().nativeAds();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].rect, (PixelRect{10, 134, 450, 540}));

    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();  // 1080x1920 reference on a 1080x1920 screen
    engine::GameObject& slot = world.CreateObject("ADYuansLarge", &canvas.transform());
    auto& rect = *slot.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300, 200};
    SdkAds::openNativeAdInRect(rect, "load_msg");
    // Unlike the call with a fixed position, this one keeps the request until the fill arrives.
    // The count therefore stays at two now and reaches three after one second.
    SdkAds::openNativeAdWhenReady(rect, "slow");
    EXPECT_EQ(Backend().nativeAds().size(), 2u);
    RunSeconds(1.05f);
    ads = Backend().nativeAds();
    ASSERT_EQ(ads.size(), 3u);
    // The left edge is (1080 - 300) / 2 = 390 and the top edge (1920 - 200) / 2 = 860.
    EXPECT_EQ(ads[2].rect, (PixelRect{390, 860, 300, 200}));  // centred on the screen
    // The object goes away with the next step and takes both ads tied to its rectangle along. The
    // ad opened at fixed pixels has no object and stays until it is closed by name.
    engine::Destroy(slot);
    world.Step();
    ads = Backend().nativeAds();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].placement, "mini_video");
    SdkAds::closeAd("mini_video");
    EXPECT_TRUE(Backend().nativeAds().empty());
}

// The back key on a full-screen ad is the SDK's, never the game's: it closes the ad as its
// close button would once the game has let the SDK see keys, and does nothing before.
TEST_F(SdkBackendTest, TheBackKeyOnAFullScreenAdClosesItOnceKeysAreEnabled) {
    // Input and cover are wired once, ahead of the loop, so they have to outlast the ResetAll in
    // each pass.
    engine::InstallInput(world);
    SdkBackend::CoverTheGameUnderFullscreenAds();
    for (const char* placement : {"dj_mfzs", "level_win"}) {
        SCOPED_TRACE(placement);
        engine::ProcessState::ResetAll();
        Configure(With(kVideo, {"placements.level_win.kind=interstitial", "pacing.firstLevel=0"}));
        Request ad;
        ad.Open(placement);
        world.Step();
        ASSERT_TRUE(Backend().fullscreen().has_value());
        // A queued key takes effect in the next step, so its state can be read only after that.
        engine::InputSystem::Queue().Key(engine::Input::kBackKey);
        world.Step();
        EXPECT_FALSE(engine::Input::GetKeyDown(engine::Input::kBackKey));
        EXPECT_TRUE(Backend().fullscreen().has_value()) << "the SDK does not see keys yet";
        SdkTools::enableKeys();
        engine::InputSystem::Queue().Key(engine::Input::kBackKey);
        world.Step();
        // The press that closes the ad must stay hidden from the game in that same frame, or one
        // press would both close the ad and act on the screen beneath.
        EXPECT_FALSE(engine::Input::GetKeyDown(engine::Input::kBackKey));
        EXPECT_FALSE(Backend().fullscreen().has_value());
        RunSeconds(0.1f);
        ASSERT_EQ(ad.answers.size(), 1u);
        // A video closed before its end earns nothing; an interstitial just ends.
        EXPECT_EQ(ad.answers[0].result,
                  std::string(placement) == "dj_mfzs" ? AdResult::Failed : AdResult::Success);
        engine::InputSystem::Queue().Key(engine::Input::kBackKey);
        world.Step();
        EXPECT_TRUE(engine::Input::GetKeyDown(engine::Input::kBackKey)) << "no ad: the game's key";
    }
}

TEST_F(SdkBackendTest, NativeAdsKeepTheirPlaceOnThePictureWhenItChangesSize) {
    Configure({"placements.mini_video.kind=native", "placements.load_msg.kind=native"});
    // The size is set before the ad opens because the given pixels are measured against the
    // picture of that moment. Later sizes scale from it.
    engine::Screen::SetSize(1080, 1920);
    SdkAds::openNativeAdAt("mini_video", 450, 540, 10, 134);
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& slot = world.CreateObject("ADYuansLarge", &canvas.transform());
    auto& rect = *slot.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {300, 200};
    SdkAds::openNativeAdInRect(rect, "load_msg");
    struct Case {
        int width, height;
        PixelRect mini, slot;
    };
    // Fixed pixels scale on each axis by itself. At 405x720 the factor is 0.375, so 10 becomes
    // 3.75, rounded to 4, and 450 becomes 168.75, rounded to 169. Turned to 1920x1080, the width
    // 450 grows to 800 while the height 540 shrinks to 304. The slot follows the canvas, which
    // scales both axes by 1920 / 1080 and so keeps its shape. The last case returns to the first
    // size and must give the first numbers, which rounding carried from case to case would spoil.
    const std::vector<Case> cases = {
        {540, 960, {5, 67, 225, 270}, {195, 430, 150, 100}},  // the window made smaller
        {405, 720, {4, 50, 169, 203}, {146, 322, 112, 75}},   // a landscape window's picture
        // Turned: the pixel rectangle is scaled, the slot's card stays over the slot.
        {1920, 1080, {18, 75, 800, 304}, {693, 362, 533, 355}},
        {1080, 1920, {10, 134, 450, 540}, {390, 860, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        const auto ads = Backend().nativeAds();
        ASSERT_EQ(ads.size(), 2u);
        EXPECT_EQ(ads[0].rect, c.mini);
        EXPECT_EQ(ads[1].rect, c.slot);
        // The slot's ad covers the slot as the UI lays it out now.
        const engine::Rect laidOut = rect.screenRect();
        // The ad's rectangle is in whole pixels and the layout is not, hence the tolerance of one
        // pixel.
        EXPECT_NEAR(ads[1].rect.x, laidOut.x, 1.0f);
        EXPECT_NEAR(ads[1].rect.width, laidOut.width, 1.0f);
    }
}

TEST_F(SdkBackendTest, ToastsPagesAndTheStoreExitDialog) {
    Configure({"exitDialog=true", "exitDialogPolicy=quit", "exitDialogSeconds=3", "pageSeconds=0",
               "channel=oppo"});
    SdkTools::showToast("广告还没准备好！");
    ASSERT_EQ(Backend().toasts().size(), 1u);
    EXPECT_EQ(Backend().toasts()[0].text, "广告还没准备好！");
    SdkCore::openPrivacyPolicy();
    SdkPay::openMoreGames();
    EXPECT_EQ(SdkCore::getChannel(), std::optional<std::string>("oppo"));
    EXPECT_TRUE(SdkPay::isExitSupported());
    SdkPay::openExitGame();
    EXPECT_TRUE(Backend().exitDialogOpen());
    // The waits split the timeline. At 0.5 seconds a toast has 1.5 left of its 2. At 2.5 it is
    // gone while the 3 second dialog is still open. At 3.5 the dialog has closed and its quit
    // policy has been carried out.
    RunSeconds(0.5f);
    EXPECT_NEAR(Backend().toasts()[0].remaining, 1.5f, 0.05f);
    RunSeconds(2);
    EXPECT_TRUE(Backend().toasts().empty());
    EXPECT_TRUE(Backend().exitDialogOpen());
    EXPECT_FALSE(world.quitRequested());
    RunSeconds(1);
    EXPECT_FALSE(Backend().exitDialogOpen());
    EXPECT_TRUE(world.quitRequested()) << "the player confirmed the store's exit dialog";
    ASSERT_EQ(Backend().pages().size(), 2u) << "pages stay until closed with pageSeconds 0";
    // Closing names one page, so the other stays open.
    Backend().ClosePage(WebPage::PrivacyPolicy);
    ASSERT_EQ(Backend().pages().size(), 1u);
    EXPECT_EQ(Backend().pages()[0].page, WebPage::MoreGames);
}

TEST_F(SdkBackendTest, StoreWithoutExitDialogAndExitApplication) {
    Configure({});
    EXPECT_FALSE(SdkPay::isExitSupported());
    EXPECT_FALSE(SdkCore::getChannel().has_value());
    EXPECT_FALSE(SdkPromo::hasIconPushItem());
    // Asking for the dialog where the store has none only logs a warning. It does not quit, so a
    // game has to check isExitSupported and call exitApplication itself.
    SdkPay::openExitGame();
    EXPECT_FALSE(Backend().exitDialogOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no exit dialog"), 1);
    SdkTools::enableKeys();
    EXPECT_TRUE(Backend().keysEnabled());
    EXPECT_FALSE(world.quitRequested());
    SdkTools::exitApplication();
    EXPECT_TRUE(world.quitRequested());
}

TEST_F(SdkBackendTest, AnswersPostedForAWorldDieWithIt) {
    Configure(kVideo);
    // An unknown placement's NotReady is posted at once and delivered a frame later.
    Request kept;
    // The control: in a living world this same request is answered after one step, so the silence
    // further down comes from the lost world and not from the request.
    kept.Open("no_such_placement");
    world.Step();
    ASSERT_EQ(kept.answers.size(), 1u);

    Request dropped;
    {
        // While it exists this world receives the posted answers, and its end at the closing brace
        // discards them.
        engine::World gone;
        dropped.Open("no_such_placement");
        dropped.Open("dj_mfzs");
    }
    // Twelve seconds cover both answers that could still come: the refusal due a frame later and
    // the end of the ten-second video.
    RunSeconds(12);
    EXPECT_TRUE(dropped.answers.empty());
}

// The developer overlay's switches: a forced readiness beats the fill until it is lifted, and a
// chosen ending applies to the next video that opens only.
TEST_F(SdkBackendTest, ForcedReadinessAndTheNextVideosEndingOverrideTheSettings) {
    Configure(
        With(kVideo, {"placements.never.kind=rewardedVideo", "placements.never.ready=never"}));
    // The override has three states: false refuses, true grants even where the settings say never,
    // and nullopt hands the decision back to the settings.
    Backend().ForceReady("dj_mfzs", false);
    Backend().ForceReady("never", true);
    EXPECT_FALSE(SdkAds::isAdReady("dj_mfzs"));
    EXPECT_TRUE(SdkAds::isAdReady("never"));
    Request refused;
    // Opening obeys the override too, not just isAdReady, so the game sees the same refusal as
    // with a real missing fill.
    refused.Open("dj_mfzs");
    world.Step();
    ASSERT_EQ(refused.answers.size(), 1u);
    EXPECT_EQ(refused.answers[0].result, AdResult::NotReady);
    Backend().ForceReady("dj_mfzs", std::nullopt);
    EXPECT_FALSE(Backend().forcedReady("dj_mfzs").has_value());
    EXPECT_TRUE(SdkAds::isAdReady("dj_mfzs"));

    Backend().SetNextVideoEnding(VideoEnding::Failed);
    Request failed, watched;
    failed.Open("never");  // forced ready, and fails as chosen
    world.Step();
    ASSERT_EQ(failed.answers.size(), 1u);
    EXPECT_EQ(failed.answers[0].result, AdResult::Failed);
    EXPECT_FALSE(Backend().nextVideoEnding().has_value()) << "used once";
    // The chosen ending was used up by the failed video, so this one follows the settings and is
    // watched to its end.
    watched.Open("dj_mfzs");
    RunSeconds(10.1f);
    ASSERT_EQ(watched.answers.size(), 1u);
    EXPECT_EQ(watched.answers[0].result, AdResult::Success);

    Backend().SetNextVideoEnding(VideoEnding::Twice);
    // Configuring anew drops both overrides: the readiness forced on "never", which was not lifted
    // above, and the ending just chosen.
    Configure(kVideo);
    EXPECT_FALSE(Backend().forcedReady("never").has_value());
    EXPECT_FALSE(Backend().nextVideoEnding().has_value());
}

// The ending is fixed when the video opens: choosing another meanwhile does not change it.
TEST_F(SdkBackendTest, AChosenEndingHoldsForTheVideoAlreadyOnScreen) {
    Configure(kVideo);
    Backend().SetNextVideoEnding(VideoEnding::Never);
    Request request;
    request.Open("dj_mfzs");
    world.Step();
    ASSERT_TRUE(Backend().fullscreen().has_value());
    Backend().SetNextVideoEnding(VideoEnding::Twice);
    // Long enough for the ten-second video to end. Had the later choice reached it, two answers
    // would be here.
    RunSeconds(30);
    EXPECT_TRUE(request.answers.empty());
    // The second choice is not lost; it waits for the next video that opens.
    EXPECT_EQ(Backend().nextVideoEnding(), VideoEnding::Twice);
}

// Reaching the backend wires nothing: the full-screen ad covers the game only once whoever
// assembles the game's systems has said so.
TEST_F(SdkBackendTest, TheFullScreenAdCoversTheGameOnlyOnceWired) {
    engine::InstallInput(world);
    // The cover lives in the input system, outside the backend, so one set by an earlier test has
    // to be cleared first.
    engine::InputSystem::SetCover({});
    Configure(kVideo);
    Request ad;
    ad.Open("dj_mfzs");
    world.Step();
    // The backend reports that it covers the game, yet the key still gets through below, because
    // nothing has told the input system to ask.
    ASSERT_TRUE(Backend().coversGame());
    engine::InputSystem::Queue().Key(engine::Input::kBackKey);
    world.Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::Input::kBackKey)) << "covered without wiring";
    // Wiring takes effect at once, even with the ad already on screen.
    SdkBackend::CoverTheGameUnderFullscreenAds();
    engine::InputSystem::Queue().Key(engine::Input::kBackKey);
    world.Step();
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::Input::kBackKey));
}

// An answer waiting in the world's scheduler belongs to the backend that posted it: once a reset
// has replaced that backend, the new one neither journals nor delivers it.
TEST_F(SdkBackendTest, AWaitingAnswerDiesWithTheBackendThatPostedIt) {
    Configure({"placements.banner.kind=banner"});
    Request before;
    // A banner request is answered as well. No step follows before the reset, so that answer is
    // still waiting when its backend is replaced.
    before.Open("banner");
    engine::ProcessState::ResetAll();
    Configure({"placements.banner.kind=banner"});
    Request after;
    after.Open("banner");
    RunSeconds(0.1f);
    EXPECT_TRUE(before.answers.empty());
    ASSERT_EQ(after.answers.size(), 1u);
    // Two entries here would mean that the old backend's answer had been written to the new one's
    // journal.
    EXPECT_EQ(Backend().journal().Find("callback", "openAd").size(), 1u);
}

// The journal tells a request from an ad on screen: a "shown" line for each interstitial and
// video that reached the screen, none for one the pacing held back or no fill had; a banner
// counts once while it stays up, and one asked for before its fill when the fill brings it.
TEST_F(SdkBackendTest, TheJournalSaysWhichAdsCameOnScreen) {
    Configure(With(kVideo, {"placements.level_win.kind=interstitial", "pacing.firstLevel=0",
                            "placements.empty.kind=interstitial", "placements.empty.ready=never",
                            "placements.banner.kind=banner", "placements.late.kind=banner",
                            "placements.late.ready=2", "placements.gone.kind=banner",
                            "placements.gone.ready=2"}));
    // Joins the call and its first argument for each "shown" entry, giving names such as
    // "interstitial level_win".
    const auto shown = [] {
        std::vector<std::string> names;
        for (const JournalEntry& e : Backend().journal().entries()) {
            if (e.facet == "shown") {
                names.push_back(e.call + " " + e.args.asArray().at(0).asString());
            }
        }
        return names;
    };
    SdkAds::openAd("level_win");
    // With the screen free, the next interstitial is refused by the pacing alone, and the video
    // further down can open. The pacing does not hold back a rewarded video.
    Backend().CloseFullscreen();
    SdkAds::openAd("level_win");  // held back: less than the pacing's seconds after the last
    SdkAds::openAd("empty");
    Request video;
    video.Open("dj_mfzs");
    SdkAds::openAd("banner");
    SdkAds::openAd("banner");  // already up
    SdkAds::openAd("late");
    SdkAds::openAd("gone");
    SdkAds::closeAd("gone");  // closed before its fill: never seen
    // No step has run yet, so each line is written within the opening call itself.
    EXPECT_EQ(shown(), (std::vector<std::string>{"interstitial level_win", "rewardedVideo dj_mfzs",
                                                 "banner banner"}));
    RunSeconds(2.05f);
    EXPECT_EQ(shown().back(), "banner late");
    // The three from before and the late banner. The closed one had the same two-second fill, so a
    // fifth line would mean it had come up anyway.
    EXPECT_EQ(shown().size(), 4u);
}
