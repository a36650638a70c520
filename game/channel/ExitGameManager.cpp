/*
 * Turns the back key into a way out of the game. Update asks the publisher SDK whether it has an
 * exit dialog of its own and opens that, or else claims the shared exit panel through
 * ShowExitPanel, with SpawnExitPanel as the maker. The claim flag lives in ChannelSession, where
 * qor::ExitPanelUI clears it so that a later press can show a panel again. Awake fills the
 * instance holder and starts the banner delay.
 */
#include "game/channel/ExitGameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/channel/ChannelSession.h"
#include "game/channel/ExitPanelTemplate.h"
#include "game/framework/DDebug.h"
#include "sdk/PublisherSdk.h"

namespace qor {

engine::Ref<ExitGameManager>& ExitGameManager::_instance =
    engine::ProcessState::Get<ChannelSession>().exitGameManager;
bool& ExitGameManager::isExistExitPanel =
    engine::ProcessState::Get<ChannelSession>().isExistExitPanel;
bool& ExitGameManager::isExist = engine::ProcessState::Get<ChannelSession>().isExist;

namespace {

constexpr float kBannerDelay = 5.0f;

void Note(const std::string& line) {
    DDebug::Log(line, DDebug::LogLevel::Common, DDebug::LogColor::green);
}

bool PrimaryPointerWentDown() {
    if (engine::Input::GetMouseButtonDown(0)) {
        return true;
    }
    // A touch counts only in the frame it begins, so a finger already resting on the screen does
    // not end isGameExit.
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ExitGameManager::Awake() {
    if (!_instance) {
        _instance = this;
    } else {
        engine::Destroy(gameObject());
    }
    engine::DontDestroyOnLoad(gameObject());
    Invoke("DelayShowBanner", kBannerDelay);
}

void ExitGameManager::Update() {
    if (engine::Input::GetKeyDown(engine::Input::kBackKey)) {
        Note("exitGame");
        const bool supported = PublisherSdk::SdkPay::isExitSupported();
        Note("isSupportExit" + engine::ToText(supported));
        if (supported) {
            isGameExit = true;
            PublisherSdk::SdkPay::openExitGame();
        } else if (!isExistExitPanel) {
            // The result is stored rather than a plain true, so after a failed spawn the next
            // press tries again.
            isExistExitPanel = ShowExitPanel(ExitPanelHandler::Manager, &SpawnExitPanel);
        }
        PublisherSdk::SdkAds::openAd(AdNames::Plaque_Exit);
    }
    if (isGameExit && PrimaryPointerWentDown()) {
        isGameExit = false;
    }
}

void ExitGameManager::DelayShowBanner() {
    MyAD::OpenBanner();
}

engine::GameObject* ExitGameManager::SpawnExitPanel() {
    engine::GameObject* panel = InstantiateExitPanel();
    if (panel) {
        // The copy arrives as "ExitPanel(Clone)"; this takes the suffix off.
        panel->SetName(kExitPanelTemplate);
    }
    return panel;
}

void RegisterExitGameManager(engine::TypeRegistry& registry) {
    // The string has to match the one Awake gives to Invoke.
    registry.Register<ExitGameManager>("ExitGameManager")
        .Method("DelayShowBanner", &ExitGameManager::DelayShowBanner);
}

}  // namespace qor
