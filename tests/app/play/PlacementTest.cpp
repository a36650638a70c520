// Where a player meets the ad, channel, exit and settings widgets in a real level: the back key,
// the settings toggles, the result screens' ad slots and offers, and the first-start guide.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/play/Bot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/audio_ui/Settings.h"
#include "game/framework/DataMgr_qor.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

constexpr int kBackKey = 27;

// The checks look in two places. Panels, buttons and labels are scene objects and are found by
// path in `world`, while ads and banners are on the lists of the SDK backend, one instance shared
// by every test here. A test that needs special SDK settings calls Sdk() before StartAt(), so that
// the level comes up under them.
class PlacementTest : public PlayFixture {
  protected:
    // The root objects whose name starts with "ExitPanel".
    int ExitPanels() const {
        // Matching by prefix counts the panel under both names it can carry, "ExitPanel" and
        // "ExitPanel(Clone)", and leaves out "ExitGameManager".
        const auto roots = world->roots();
        return static_cast<int>(std::ranges::count_if(
            roots, [](const engine::GameObject* o) { return o->name().starts_with("ExitPanel"); }));
    }
    // The key is only queued here and is handled as the world steps, so both steps run before a
    // test looks at the outcome.
    void Back() {
        engine::InputSystem::Queue().Key(kBackKey);
        world->Step();
        world->Step();
    }
    // Reconfigures the SDK from the shipped settings with `overrides` laid over them.
    static void Sdk(const std::vector<std::string>& overrides) {
        // Each override is one "key=value" string, such as "exitDialog=false"; an empty list would
        // leave the shipped settings as they are.
        PublisherSdk::SdkBackend::Instance().Configure(
            PublisherSdk::LoadSdkConfig(std::string(HOLE_CONTENT_DIR) + "/sdk.json", overrides));
    }
    // Plays the current level with a player who never touches the screen, to its end panel.
    play::LevelResult PlayIdle() {
        play::Bot idle(false);
        game_content::GameWorld g = game();
        return play::PlayLevel(g, idle);
    }
    static bool NativeAdUp(const std::string& placement) {
        const auto ads = PublisherSdk::SdkBackend::Instance().nativeAds();
        return std::ranges::any_of(ads, [&](const auto& ad) { return ad.placement == placement; });
    }
    // Keeps the greatest x scale seen, the starting one included, so a caller need not know where
    // in its pulse the widget is. At a frame time of 1/60 that is about 60 steps. The transform is
    // held by reference throughout, so the object must outlive that second.
    float PeakScaleWithinASecond(const char* path) {
        const engine::Transform& t = world->FindByPath(path)->transform();
        float peak = t.localScale().x;
        for (int frame = 0; frame * world->frameTime() < 1.0f; ++frame) {
            world->Step();
            peak = std::max(peak, t.localScale().x);
        }
        return peak;
    }
    bool BannerUp() const {
        const auto banners = PublisherSdk::SdkBackend::Instance().banners();
        return std::ranges::any_of(banners, [](const auto& b) { return b.placement == "banner"; });
    }
};

// The manager and the hole both answer the key in the first level, and the player sees one
// panel; leaving it goes back to play as it was, with no ad over the track, and the key keeps
// working.
TEST_F(PlacementTest, TheBackKeyInTheFirstLevelOpensOnePanelThatEveryWayOutClosesForGood) {
    Sdk({"exitDialog=false"});
    StartAt(1);
    ASSERT_NE(world->FindByPath("ExitGameManager"), nullptr);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    // A reference to the backend's own journal: Clear() at the top of each pass empties the real
    // record, so the check at the end of the pass sees only calls made since.
    auto& journal = PublisherSdk::SdkBackend::Instance().journal();
    for (const char* button : {"No", "Close"}) {
        SCOPED_TRACE(button);
        journal.Clear();
        Back();
        ASSERT_EQ(ExitPanels(), 1);
        Back();
        EXPECT_EQ(ExitPanels(), 1) << "a press while the panel is up spawns no more";
        // The panel may stand under either name, so the path to its buttons is built from the one
        // that is there now.
        const std::string panel = world->FindByPath("ExitPanel") ? "ExitPanel" : "ExitPanel(Clone)";
        ASSERT_TRUE(Press(panel + "/Window/" + button));
        world->Step();
        EXPECT_EQ(ExitPanels(), 0);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::Playing);
        EXPECT_FALSE(NativeAdUp("mini_video"));
        // The list of ads shows only what is up at this moment; the journal would also betray an
        // ad that was asked for and did not stay.
        EXPECT_FALSE(std::ranges::any_of(journal.entries(), [](const auto& e) {
            return e.call == "openNativeAdAt";
        })) << "the floating ad is asked for during play";
    }
    // A level load takes the panel away; the manager lives on and keeps answering the key.
    Back();
    // The panel from the Back() above is deliberately still open, so the count of 0 below can only
    // come from the load.
    world->LoadNow(1);
    world->Step();
    EXPECT_EQ(ExitPanels(), 0);
    ASSERT_NE(world->FindByPath("ExitGameManager"), nullptr);
    Back();
    EXPECT_EQ(ExitPanels(), 1);
}

TEST_F(PlacementTest, TheManagerComesOnlyWithTheFirstLevelAndStaysSingle) {
    StartAt(2);
    EXPECT_EQ(world->activeScene().name, "lv2");
    // The game starts at lv1, which brought the manager before the resume moved on.
    ASSERT_NE(world->FindByPath("ExitGameManager"), nullptr);
    // Loading scene 0 again gives a second manager its chance to appear beside the one that lived
    // on; the count at the end must still be one.
    world->LoadNow(0);
    world->RunFrames(2);
    world->LoadNow(2);
    world->Step();
    const auto roots = world->roots();
    EXPECT_EQ(
        std::ranges::count_if(
            roots, [](const engine::GameObject* o) { return o->name() == "ExitGameManager"; }),
        1);
}

TEST_F(PlacementTest, TheSettingsTogglesFlipTheirPreferenceAndShowItByColourAndIcon) {
    // Stored before the level starts, so that the panel opens with music off and sound on, and the
    // loop below meets a toggle in each state.
    engine::PlayerPrefs::SetInt("music", 0);
    StartAt(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/BtnSettings"));
    const Settings& settings = *world->FindByPath("Canvas/SettingsPanel")->GetComponent<Settings>();
    // `stored` is the value the toggle must show before the first press. `onIcon` is the sprite
    // for on; the one for off adds "Off", as in "speaker" and "speakerOff".
    struct Toggle {
        const char* button;
        const char* key;
        int stored;
        const char* onIcon;
    };
    for (const Toggle t : {Toggle{"Canvas/SettingsPanel/BtnSound", "sound", 1, "speaker"},
                           Toggle{"Canvas/SettingsPanel/BtnMusic", "music", 0, "note"}}) {
        const engine::Image& image = *world->FindByPath(t.button)->GetComponent<engine::Image>();
        const engine::Image& icon =
            *world->FindByPath(std::string(t.button) + "/Icon")->GetComponent<engine::Image>();
        const auto shows = [&](int on) {
            EXPECT_EQ(image.color, on ? settings.Active : settings.inactive) << t.button;
            EXPECT_EQ(icon.sprite, std::string(t.onIcon) + (on ? "" : "Off")) << t.button;
        };
        shows(t.stored);
        // Two presses, there and back: sound goes 1, 0, 1 and music 0, 1, 0.
        for (int expected : {1 - t.stored, t.stored}) {
            ASSERT_TRUE(Press(t.button));
            // The fallback of -1 is neither on nor off, so a preference that was never written
            // fails here and cannot pass for a 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(t.key, -1), expected) << t.button;
            shows(expected);
        }
    }
}

// The pause panel is the pause and nothing more: the game stands still under it, and its one
// button resumes play.
TEST_F(PlacementTest, ThePausePanelHoldsOnlyTheButtonThatResumes) {
    StartAt(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/Play"));
    ASSERT_TRUE(Press("Canvas/GamePlayPanel/BtnPause"));
    ASSERT_TRUE(Shown("Canvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    const auto buttons =
        world->FindByPath("Canvas/PausePanel")->GetComponentsInChildren<engine::Button>(true);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons.front()->gameObject().Path(), "Canvas/PausePanel/BtnResume");
    // This press is made with the time scale at 0, so the button has to answer while game time
    // stands still.
    ASSERT_TRUE(Press("Canvas/PausePanel/BtnResume"));
    EXPECT_FALSE(Shown("Canvas/PausePanel"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("Canvas/GamePlayPanel"));
}

TEST_F(PlacementTest, TheSettingsPanelOpensTheUserAgreementAndThePrivacyPolicy) {
    StartAt(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/BtnSettings"));
    auto& journal = PublisherSdk::SdkBackend::Instance().journal();
    // Calls made while the level started are already in the journal; remembering its length keeps
    // them out of the list below.
    const std::size_t before = journal.entries().size();
    ASSERT_TRUE(Press("Canvas/SettingsPanel/Btn_yhxy"));
    ASSERT_TRUE(Press("Canvas/SettingsPanel/Btn_privacy"));
    std::vector<std::string> calls;
    for (std::size_t i = before; i < journal.entries().size(); ++i) {
        calls.push_back(journal.entries()[i].call);
    }
    // Each call is looked for anywhere in the list, so other calls in between, or a different
    // order, do not fail the test.
    EXPECT_NE(std::ranges::find(calls, "openUserAgreementWeb"), calls.end());
    EXPECT_NE(std::ranges::find(calls, "openPrivacyPolicy"), calls.end());
}

TEST_F(PlacementTest, ChannelWidgetsShowOnlyOnTheirStore) {
    struct Case {
        const char* channel;
        bool moreGames;
        const char* feedbackText;
    };
    const Case cases[] = {
        {"oppo", true, ""},
        {"vivo", false, "反馈邮箱:feedback@holegame-studio.com"},
        {"other", false, ""},
    };
    // Every pass configures the channel before the level starts and ends with Restart(), so no
    // widget set up for one store is still there for the next.
    for (const Case& c : cases) {
        Sdk({std::string("channel=") + c.channel});
        StartAt(1);
        world->Step();
        EXPECT_EQ(Shown("Canvas/MainMenu/BtnMoreGame"), c.moreGames) << c.channel;
        ASSERT_TRUE(Press("Canvas/MainMenu/BtnSettings"));
        world->Step();
        // The label is read on every channel, so it must exist even where its text is expected to
        // be empty.
        const auto* text = world->FindByPath("Canvas/SettingsPanel/VivoFeedback/Label")
                               ->GetComponent<engine::Text>();
        EXPECT_EQ(text->text, c.feedbackText) << c.channel;
        Restart();
    }
}

TEST_F(PlacementTest, TheLosePanelOffersTheSkipOnlyWithAVideoAndGiveUpAfterItsDelay) {
    for (const bool ready : {true, false}) {
        // Only the readiness of dj_mfzs differs between the two passes, so the skip button's
        // coming and going can be put down to it alone; level_fail stays unavailable in both.
        Sdk({std::string("placements.dj_mfzs.ready=") + (ready ? "always" : "never"),
             "placements.level_fail.ready=never"});
        StartAt(2);
        ASSERT_FALSE(PlayIdle().won);
        ASSERT_TRUE(Shown("Canvas/LosePanel"));
        EXPECT_EQ(Shown("Canvas/LosePanel/BtnSkipLev"), ready);
        // A loss uses the small slot and a win the large one; the win panel's test checks the
        // opposite pair.
        EXPECT_TRUE(Shown("Canvas/ADYuansParent/ADYuansSmall"));
        EXPECT_FALSE(Shown("Canvas/ADYuansParent/ADYuansLarge"));
        EXPECT_TRUE(NativeAdUp("load_msg"));
        EXPECT_FALSE(BannerUp());
        const engine::Transform& giveup = world->FindByPath("Canvas/LosePanel/giveup")->transform();
        // The button is hidden by a scale of zero, so its scale is what tells whether it has
        // popped in; being active would not be enough.
        EXPECT_EQ(giveup.localScale(), glm::vec3(0.0f));
        // At a frame time of 1/60 this is about 126 frames. The scale must be exactly 1
        // afterwards, so the delay and the pop itself both have to fit into 2.1 seconds.
        world->RunFrames(static_cast<int>(2.1f / world->frameTime()));
        EXPECT_EQ(giveup.localScale(), glm::vec3(1.0f));
        ASSERT_TRUE(Press("Canvas/LosePanel/giveup"));
        world->Step();
        EXPECT_TRUE(BannerUp()) << "leaving the result screen brings the banner back";
        Restart();
    }
}

TEST_F(PlacementTest, TheWinPanelShowsTheNativeAdInItsSlotUntilTheNextLevel) {
    Sdk({"placements.level_win.ready=never"});
    StartAt(1);
    ASSERT_TRUE(PlayWithBot().won);
    ASSERT_TRUE(Shown("Canvas/WinPanel"));
    EXPECT_TRUE(Shown("Canvas/ADYuansParent/ADYuansLarge"));
    EXPECT_FALSE(Shown("Canvas/ADYuansParent/ADYuansSmall"));
    EXPECT_TRUE(NativeAdUp("load_msg"));
    EXPECT_FALSE(BannerUp());
    ASSERT_TRUE(Press("Canvas/WinPanel/BtnNext"));
    world->RunFrames(3);
    EXPECT_EQ(world->activeScene().name, "lv2");
    // The ad is on the SDK's list and not in the scene, so the new level's name alone would not
    // show that it was taken down.
    EXPECT_FALSE(NativeAdUp("load_msg"));
}

TEST_F(PlacementTest, TheFirstStartGuideLeadsToTheVideoAndIsNeverAskedAgain) {
    world->LoadNow(0);
    world->Step();
    ASSERT_TRUE(Shown("Canvas/Guide"));
    ASSERT_TRUE(Press("Canvas/Guide/BtnYes"));
    EXPECT_FALSE(Shown("Canvas/Guide"));
    ASSERT_TRUE(Shown("Canvas/VideoScreen"));
    // Gives the video some frames to put its first picture into the texture checked next.
    world->RunFrames(10);
    EXPECT_NE(
        world->FindByPath("Canvas/VideoScreen/Video")->GetComponent<engine::RawImage>()->texture,
        nullptr)
        << "the video plays on the screen";
    ASSERT_TRUE(Press("Canvas/VideoScreen/BtnCloseVideo"));
    EXPECT_FALSE(Shown("Canvas/VideoScreen"));
    ASSERT_TRUE(Press("Canvas/MainMenu/Play")) << "the menu is the player's again";
    EXPECT_TRUE(Shown("Canvas/GamePlayPanel"));

    // The new run must still know that the guide was answered, so that fact has to outlast the
    // first run.
    Restart();
    world->LoadNow(0);
    world->Step();
    EXPECT_FALSE(Shown("Canvas/Guide"));
}

TEST_F(PlacementTest, PlayAndNextLevelPulseWhileShown) {
    StartAt(1);
    // A button resting at scale 1 would peak at 1 and fail; it has to grow by more than 15 percent
    // within the second.
    EXPECT_GT(PeakScaleWithinASecond("Canvas/MainMenu/Play"), 1.15f);
    ASSERT_TRUE(PlayWithBot().won);
    EXPECT_GT(PeakScaleWithinASecond("Canvas/WinPanel/BtnNext"), 1.15f);
}

}  // namespace
