#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/BindPush.h"
#include "game/channel/ExitGameManager.h"
#include "game/channel/ExitPanel.h"
#include "game/channel/ExitPanelUI.h"
#include "game/framework/DataMgr_qor.h"
#include "game/gameplay/PlayerMovment.h"
#include "tests/game/support/LevelWorld.h"

namespace {

using Lines = std::vector<std::string>;

// The test level with the game's real exit-panel template; a manager is added only where a
// test says so (in the game it comes with the first level and survives from then on).
class ExitFlowTest : public testing_support::LevelWorld {
  protected:
    // `managerFirst`: a manager made before the level (as the game's first level brings it),
    // so it answers the back key before the hole does.
    void Begin(const std::vector<std::string>& sdk = {}, bool managerFirst = false) {
        Reset(sdk);
        engine::Resources::Add("ExitPanel",
                               engine::ReadJsonFile(HOLE_CONTENT_DIR "/prefabs/ExitPanel.json"));
        if (managerFirst) {
            AddManager();
        }
        Start();
    }
    qor::ExitGameManager& AddManager() {
        engine::GameObject& o = world->CreateObject("ExitGameManager");
        return *o.AddComponent<qor::ExitGameManager>();
    }
    void Back() {
        engine::InputSystem::Queue().Key(engine::Input::kBackKey);
        Frames(1);
    }
    // The exit panels on screen, by name, in the order they are drawn (the last on top).
    Lines Panels() const {
        Lines out;
        for (engine::GameObject* root : world->roots()) {
            if (root->name().rfind("ExitPanel", 0) == 0 && root->activeInHierarchy()) {
                out.push_back(root->name());
            }
        }
        return out;
    }
    int Count(const std::string& call) {
        const Lines calls = Calls();
        return static_cast<int>(std::ranges::count(calls, call));
    }
    int ExitAds() { return Count("SdkAds.openAd(exit_game)"); }
    // Calls of the SDK journal that begin with `call` and end with `last` (an argument).
    int CountAround(const std::string& call, const std::string& last) {
        const Lines calls = Calls();
        return static_cast<int>(std::ranges::count_if(
            calls, [&](const std::string& c) { return c.starts_with(call) && c.ends_with(last); }));
    }
};

TEST_F(ExitFlowTest, InLevelBackKeyFreezesAndShowsOnePanelHoweverOftenPressed) {
    Begin();
    Back();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Panels(), Lines{"ExitPanel(Clone)"});
    EXPECT_TRUE(PlayerMovment::isExistExitPanel);
    EXPECT_EQ(ExitAds(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "exitttttttttIsSupportExitHolekkk"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "isExitFalse"));
    EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::ExitPanel);

    Back();
    Back();
    EXPECT_EQ(Panels(), Lines{"ExitPanel(Clone)"});
    EXPECT_EQ(ExitAds(), 3);
}

// One press with both handlers alive shows one panel, which both share, whichever answers
// first; however it goes away, both are freed and the next press shows one panel again.
TEST_F(ExitFlowTest, EveryWayOutOfThePanelLeavesTheBackKeyWorking) {
    using Leave = std::function<void(const std::string& panel)>;
    const Leave no = [this](const std::string& p) { Click(p + "/Window/No"); };
    const Leave load = [this](const std::string&) {
        world->RequestLoad(0);
        Frames(1);
    };
    struct Case {
        const char* way;
        Leave leave;
        bool resumes;       // the way out sets the time scale back to 1
        bool managerFirst;  // the manager answers the key before the hole
    };
    const Case cases[] = {
        {"No", no, true, false},
        {"Close", [this](const std::string& p) { Click(p + "/Window/Close"); }, true, false},
        {"the bare panel's cancel",
         [this](const std::string& p) {
             world->FindByPath(p)->AddComponent<ExitPanel>()->CancleClick();
             Frames(1);
         },
         false, false},
        {"a scene load", load, false, false},
        {"No, the manager first", no, true, true},
        {"a scene load, the manager first", load, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Begin({}, c.managerFirst);
        if (!c.managerFirst) {
            AddManager();
        }
        Frames(1);
        Back();
        const Lines up = Panels();
        ASSERT_EQ(up, Lines{c.managerFirst ? "ExitPanel" : "ExitPanel(Clone)"});
        EXPECT_TRUE(PlayerMovment::isExistExitPanel);
        EXPECT_TRUE(qor::ExitGameManager::isExistExitPanel);
        EXPECT_EQ(ExitAds(), 2);
        c.leave(up.back());
        EXPECT_EQ(Panels(), Lines{});
        EXPECT_FALSE(PlayerMovment::isExistExitPanel);
        EXPECT_FALSE(qor::ExitGameManager::isExistExitPanel);
        EXPECT_EQ(engine::Time::timeScale(), c.resumes ? 1.0f : 0.0f);

        Back();
        EXPECT_EQ(Panels().size(), 1u);
    }
}

// A handler whose own panel is still believed up makes or shares none, and a panel it did not
// claim never frees it, by a button or on its way out.
TEST_F(ExitFlowTest, APanelFreesOnlyTheHandlersThatClaimedIt) {
    struct Case {
        const char* busy;  // the handler whose own panel is up elsewhere
        bool* busyFlag;
        bool* freeFlag;
        const char* leave;  // a button, or "" for hiding the panel
    };
    const Case cases[] = {
        {"hole", &PlayerMovment::isExistExitPanel, &qor::ExitGameManager::isExistExitPanel, "No"},
        {"hole", &PlayerMovment::isExistExitPanel, &qor::ExitGameManager::isExistExitPanel, ""},
        {"manager", &qor::ExitGameManager::isExistExitPanel, &PlayerMovment::isExistExitPanel,
         "Close"},
        {"manager", &qor::ExitGameManager::isExistExitPanel, &PlayerMovment::isExistExitPanel, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.busy) + " busy, leave by '" + c.leave + "'");
        Begin();
        AddManager();
        Frames(1);
        *c.busyFlag = true;
        Back();
        const Lines up = Panels();
        ASSERT_EQ(up.size(), 1u);
        EXPECT_TRUE(*c.freeFlag);
        if (*c.leave) {
            Click(up.back() + "/Window/" + c.leave);
        } else {
            world->FindByPath(up.back())->SetActive(false);
        }
        EXPECT_FALSE(*c.freeFlag);
        EXPECT_TRUE(*c.busyFlag) << "freed by a panel it never claimed";
    }
}

// Yes leaves the game on every platform: through the SDK's exit on the phone, and on the
// desktop, which has no SDK exit, through the engine (which flushes the store).
TEST_F(ExitFlowTest, YesLeavesTheGameOnThePhoneAndClosesThePanelElsewhere) {
    for (const engine::Platform platform : {engine::Platform::Android, engine::Platform::Desktop}) {
        const bool phone = platform == engine::Platform::Android;
        SCOPED_TRACE(phone ? "phone" : "desktop");
        Begin();
        engine::Application::SetPlatform(platform);
        Back();
        Journal().Clear();
        Click("ExitPanel(Clone)/Window/Yes");
        EXPECT_EQ(Count("SdkTools.exitApplication()"), phone ? 1 : 0);
        EXPECT_EQ(world->quitRequested(), phone);
        EXPECT_EQ(Panels(), Lines{});
        EXPECT_FALSE(PlayerMovment::isExistExitPanel);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(ExitFlowTest, StoreDialogTakesOverTheBackKey) {
    Begin({"exitDialog=true", "exitDialogPolicy=wait"});
    // The level alone: frozen, the store's dialog, no interstitial, and the freeze stays.
    Back();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Count("SdkPay.openExitGame()"), 1);
    EXPECT_EQ(ExitAds(), 0);
    EXPECT_EQ(Panels(), Lines{});
    Frames(5);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // With the manager: it opens the dialog as well and requests the interstitial, and its
    // note of the dialog lasts until the next tap.
    qor::ExitGameManager& manager = AddManager();
    Frames(1);
    Back();
    EXPECT_EQ(Count("SdkPay.openExitGame()"), 3);
    EXPECT_EQ(ExitAds(), 1);
    EXPECT_EQ(Panels(), Lines{});
    EXPECT_TRUE(manager.isGameExit);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "isSupportExitTrue"));
    Frames(3);
    EXPECT_TRUE(manager.isGameExit);
    engine::InputSystem::Queue().Press(50, 50).Release(50, 50);
    Frames(1);
    EXPECT_FALSE(manager.isGameExit);
}

TEST_F(ExitFlowTest, WithoutTheTemplateNoPanelIsBelievedUpAndTheInterstitialIsStillAsked) {
    Begin();
    AddManager();
    engine::Resources::Clear();
    Frames(1);
    Back();
    EXPECT_EQ(Panels(), Lines{});
    EXPECT_FALSE(PlayerMovment::isExistExitPanel);
    EXPECT_FALSE(qor::ExitGameManager::isExistExitPanel);
    EXPECT_EQ(ExitAds(), 2);
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "ExitPanel"), 1);

    // The template back: the next press shows the panel, for both handlers.
    engine::Resources::Add("ExitPanel",
                           engine::ReadJsonFile(HOLE_CONTENT_DIR "/prefabs/ExitPanel.json"));
    Back();
    EXPECT_EQ(Panels().size(), 1u);
    EXPECT_TRUE(PlayerMovment::isExistExitPanel);
    EXPECT_TRUE(qor::ExitGameManager::isExistExitPanel);
}

// Closing the panel on the home screen brings the mini video back through its anchor and the
// level's "ShowPush"; closing it during play does neither, also when the framework's manager
// answered the same press. No anchor in the scene is no fault.
TEST_F(ExitFlowTest, ClosingThePanelBringsTheMiniVideoBackOnlyOnTheHomeScreen) {
    struct Case {
        const char* where;
        bool playing;
        bool anchor;
        bool manager;
    };
    for (const Case& c :
         {Case{"home", false, true, false}, Case{"home, no anchor", false, false, false},
          Case{"play", true, true, false}, Case{"home, with the manager", false, true, true},
          Case{"play, with the manager", true, true, true}}) {
        SCOPED_TRACE(c.where);
        Begin();
        if (c.manager) {
            AddManager();
        }
        if (c.anchor) {
            engine::GameObject& anchor = world->CreateObject("MiniVideo");
            anchor.AddComponent<engine::RectTransform>();
            anchor.AddComponent<qor::BindPush>();
        }
        if (c.playing) {
            Click("Canvas/MainMenu/BtnPlay");
        }
        const qor::GameState before = qor::DataMgr_qor::gameState;
        Back();
        EXPECT_EQ(qor::DataMgr_qor::gameState, qor::GameState::ExitPanel);
        const Lines up = Panels();
        ASSERT_EQ(up.size(), 1u);
        Journal().Clear();
        Click(up.back() + "/Window/No");
        EXPECT_EQ(qor::DataMgr_qor::gameState, before);
        EXPECT_EQ(CountAround("SdkAds.openNativeAdWhenReady(", ",mini_video)"),
                  !c.playing && c.anchor ? 1 : 0);
        EXPECT_EQ(Count("SdkAds.closeAd(load_msg)"), 1);
        EXPECT_EQ(CountAround("SdkAds.openNativeAdAt(mini_video", ""), c.playing ? 0 : 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                                 "ExitPanelUIOnDisable" + engine::EnumText(before)));
    }
}

TEST_F(ExitFlowTest, OneManagerLivesOnOpensTheBannerAfterFiveSecondsAndNeverGoesStale) {
    Begin();
    qor::ExitGameManager& first = AddManager();
    AddManager();
    Frames(1);
    EXPECT_EQ(qor::ExitGameManager::_instance.get(), &first);
    EXPECT_EQ(world->Find("ExitGameManager"), &first.gameObject());
    ASSERT_EQ(
        std::ranges::count_if(world->roots(),
                              [](engine::GameObject* o) { return o->name() == "ExitGameManager"; }),
        1);
    EXPECT_FALSE(qor::MonoSingleton<qor::ExitGameManager>::Instance());

    Journal().Clear();
    Seconds(4.5f);
    EXPECT_EQ(Count("SdkAds.openAd(banner)"), 0);
    Seconds(1.0f);
    EXPECT_EQ(Count("SdkAds.openAd(banner)"), 1);  // the destroyed copy never opens it

    world->RequestLoad(1);
    Frames(1);
    EXPECT_EQ(qor::ExitGameManager::_instance.get(), &first);

    world->Destroy(first.gameObject());
    Frames(1);
    EXPECT_FALSE(qor::ExitGameManager::_instance);
    qor::ExitGameManager& next = AddManager();
    EXPECT_EQ(qor::ExitGameManager::_instance.get(), &next);
}

}  // namespace
