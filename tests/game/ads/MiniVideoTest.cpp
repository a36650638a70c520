/*
 * Checks the mini video: the guide that offers it once, the screen that shows a player's frames,
 * and the objects that open and close its ad placement. Each test starts as a new process on a
 * temporary folder, and Restart can repeat that start within a test while the stored preferences
 * stay on disk. Results are read from object activity, the SDK journal, the log and one event,
 * "ShowPush". Objects made before a Restart are gone after it.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Texture.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSystem.h"
#include "game/ads/BindPush.h"
#include "game/ads/Guide.h"
#include "game/ads/OnlyCloseLoadmsg.h"
#include "game/ads/ResultPanel.h"
#include "game/ads/VideoScr.h"
#include "game/framework/EventManager.h"
#include "sdk/SdkBackend.h"
#include "sdk/SdkConfig.h"
#include "support/SdkCalls.h"
#include "support/TempDir.h"

namespace {

using testing_support::SdkCalls;
using Lines = std::vector<std::string>;

class MiniVideoTest : public ::testing::Test {
  protected:
    void SetUp() override { Restart(); }
    // Members are destroyed after TearDown, so the store is closed while its temporary folder
    // still exists.
    void TearDown() override { engine::PlayerPrefs::Close(); }
    // A fresh process on the same disk.
    void Restart() {
        // The old World goes first, so its objects are gone before the store closes and the static
        // state is reset. disk is left alone, which is what carries the preferences over.
        world.reset();
        engine::PlayerPrefs::Close();
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(disk.path().string());
        PublisherSdk::SdkBackend::Instance().Configure(PublisherSdk::ParseSdkConfig(
            engine::ParseJson(R"({"placements": {"mini_video": {"kind": "native"},
                "banner": {"kind": "banner"}}})",
                              "test"),
            "test"));
        world = std::make_unique<engine::World>();
    }
    // The guide and, hidden, the video screen with its inner video object.
    Guide& MakeGuide() {
        engine::GameObject& screen = world->CreateObject("VideoScreen");
        screen.SetActive(false);
        engine::GameObject& video = world->CreateObject("Video", &screen.transform());
        engine::GameObject& guide = world->CreateObject("Guide");
        auto* g = guide.AddComponent<Guide>();
        g->videoObj = &video;
        return *g;
    }
    // "SdkAds.closeAd banner": each ad call with its last argument, the placement.
    Lines AdCalls() {
        Lines out;
        for (const std::string& call : SdkCalls({"SdkAds"})) {
            // Takes the text between the last two quotes: SdkAds.closeAd ["banner"] gives
            // "SdkAds.closeAd banner". It relies on each call having a quoted argument, with no
            // quotes in the result after it.
            const std::size_t close = call.rfind('"');
            const std::size_t open = call.rfind('"', close - 1);
            out.push_back(call.substr(0, call.find(' ')) + " " +
                          call.substr(open + 1, close - open - 1));
        }
        return out;
    }
    testing_support::TempDir disk;
    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
};

TEST_F(MiniVideoTest, GuideIsAskedOnceEverAndYesShowsTheVideo) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Forgets the answer of the previous pass, without which the second guide would stay
        // hidden.
        engine::PlayerPrefs::DeleteAll();
        Guide& guide = MakeGuide();
        EXPECT_TRUE(guide.gameObject().activeSelf());
        yes ? guide.BtnYes() : guide.BtnNO();
        EXPECT_FALSE(guide.gameObject().activeSelf());
        // In the second pass the World also holds the hidden screen made at the end of the first,
        // so the expected false is right for either object of that name.
        EXPECT_EQ(world->FindByPath("VideoScreen")->activeSelf(), yes);
        // The no pass expects an empty list although the yes pass closed an ad, because Restart
        // also begins a new journal.
        EXPECT_EQ(SdkCalls({"SdkAds"}), yes ? Lines{R"(SdkAds.closeAd ["mini_video"])"} : Lines{});
        // Ends the life of the object behind guide; the reference must not be used from here on.
        // The new guide hides itself at once, whichever answer was given.
        Restart();
        EXPECT_FALSE(MakeGuide().gameObject().activeSelf());
    }
}

TEST_F(MiniVideoTest, VideoScreenShowsThePlayersFramesAndClosingAsksForTheMiniVideo) {
    engine::InstallVideo(*world);
    engine::GameObject& screen = world->CreateObject("VideoScreen");
    engine::GameObject& video = world->CreateObject("Video", &screen.transform());
    auto* player = video.AddComponent<engine::VideoPlayer>();
    // A player starts by itself otherwise, and the check before the first frame needs it idle.
    player->playOnAwake = false;
    // The painter fills the 2x2 picture: 4 pixels of 4 bytes make the 16.
    player->clip = engine::VideoClip::Generate(
        "clip", 2, 2, 3, 30.0f, [](int, std::vector<std::uint8_t>& rgba) { rgba.assign(16, 255); });
    auto* raw = video.AddComponent<engine::RawImage>();
    // A recognisable texture of its own. The comparisons below are between shared pointers, so
    // they test for the same object, not for equal pixels.
    const auto before = std::make_shared<engine::Texture>();
    raw->texture = before;
    video.AddComponent<VideoScr>();
    world->Step();
    EXPECT_EQ(raw->texture, before);  // no frame yet: the raw image keeps its texture

    player->Play();
    world->RunFrames(2);
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(raw->texture, player->texture());

    int pushes = 0;
    // The event's data must hold a bool, since any_cast throws on another type. It counts only
    // when true, so the 1 below proves both the event and its value.
    EventManager::GetInstance().AddEventListener(
        "ShowPush", ListenerSet::Listener::Named("count", [&pushes](const std::any& data) {
            pushes += std::any_cast<bool>(data) ? 1 : 0;
        }));
    video.GetComponent<VideoScr>()->BtnClose();
    EXPECT_EQ(pushes, 1);
    // The close button sits on the inner Video, but the whole screen above it is hidden.
    EXPECT_FALSE(screen.activeSelf());
}

TEST_F(MiniVideoTest, AnchorsAndScreensPlaceTheMiniVideoAndTheBanner) {
    engine::GameObject& anchor = world->CreateObject("MiniVideo");
    // Built while inactive, so BindPush finds the RectTransform in place when the anchor is
    // activated.
    anchor.SetActive(false);
    anchor.AddComponent<engine::RectTransform>();
    auto* push = anchor.AddComponent<qor::BindPush>();
    anchor.SetActive(true);
    EXPECT_EQ(qor::BindPush::Instance().get(), push);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OpenYsAdWhenReady"));

    engine::GameObject& shop = world->CreateObject("Shop");
    shop.AddComponent<OnlyCloseLoadmsg>();
    // The object's name follows the label directly, without a space.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnlyCloseLoadmsgOnEnable nameShop"));

    engine::GameObject& result = world->CreateObject("WinPanel");
    result.AddComponent<qor::ResultPanel>();
    result.SetActive(false);
    // One list fixes the order across all three objects: the anchor's request comes first, and the
    // banner ends open because its openAd follows its closeAd.
    EXPECT_EQ(AdCalls(),
              (Lines{"SdkAds.openNativeAdWhenReady mini_video", "SdkAds.closeAd mini_video",
                     "SdkAds.closeAd banner", "SdkAds.openAd banner"}));
}

}  // namespace
