// The hole's part of the back-key exit flow: in a level the back key freezes the game, then
// hands over to the store's exit dialog, or else shows the game's exit panel (a new one, or the
// one the framework's manager has just spawned for the same press) and requests the "exit_game"
// interstitial (also while a panel is up, which spawns no second one). The store dialog path
// leaves the time scale at 0 and requests no interstitial.
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/AdNames.h"
#include "game/channel/ExitPanelTemplate.h"
#include "game/gameplay/PlayerMovment.h"
#include "sdk/PublisherSdk.h"

void PlayerMovment::Exit() {
    if (!engine::Input::GetKeyDown(engine::Input::kBackKey)) {
        return;
    }
    engine::Time::SetTimeScale(0.0f);
    engine::Log::Info("exitttttttttIsSupportExit" + gameObject().name() + "kkk");
    const bool supported = PublisherSdk::SdkPay::isExitSupported();
    engine::Log::Info("isExit" + engine::ToText(supported));
    if (supported) {
        PublisherSdk::SdkPay::openExitGame();
        return;
    }
    if (!isExistExitPanel) {
        engine::Time::SetTimeScale(0.0f);
        // A new copy keeps the engine's name ("ExitPanel(Clone)"); the flag is set only once a
        // panel is really up, so a missing template never leaves the back key dead.
        isExistExitPanel = ShowExitPanel(ExitPanelHandler::Hole, &InstantiateExitPanel);
    }
    PublisherSdk::SdkAds::openAd(qor::AdNames::Plaque_Exit);
}

engine::Coroutine PlayerMovment::OpenAdExit() {
    co_await engine::WaitForSeconds{2.0f};
    engine::Log::Info("OpenAdExit111111111111111111111");
    PublisherSdk::SdkAds::openAd(qor::AdNames::Plaque_Exit);
}
