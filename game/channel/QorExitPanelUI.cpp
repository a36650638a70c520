/*
 * Keeps the framework's game state in step with the exit panel: showing it swaps the state for
 * ExitPanel, hiding it puts the earlier one back. Each button frees the manager first and then
 * calls CloseExitPanel, whose destroy leads to OnDisable for the rest of the clean-up.
 */
#include "game/channel/QorExitPanelUI.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdNames.h"
#include "game/ads/BindPush.h"
#include "game/ads/MyAD.h"
#include "game/channel/ExitGameManager.h"
#include "game/channel/ExitPanelTemplate.h"
#include "game/framework/DDebug.h"
#include "game/framework/DataMgr_qor.h"

namespace qor {

void ExitPanelUI::OnEnable() {
    MyAD::CloseAd(AdNames::mini_video);
    // Saved before the overwrite below, as OnDisable has nothing else to restore from.
    gamestatePrev = DataMgr_qor::gameState;
    DataMgr_qor::gameState = GameState::ExitPanel;
    DDebug::Log("hhhhh DataMgr_qor.gameState" + engine::EnumText(DataMgr_qor::gameState),
                DDebug::LogLevel::Common, DDebug::LogColor::green);
}

void ExitPanelUI::OnDisable() {
    // Restored first because the Ready test further down reads it: a panel opened on Ready can get
    // the mini video back, one opened during Playing does not.
    DataMgr_qor::gameState = gamestatePrev;
    DDebug::Log("hhhhh DataMgr_qor.gameState222" + engine::EnumText(DataMgr_qor::gameState),
                DDebug::LogLevel::Common, DDebug::LogColor::green);
    FreeManager();
    DataMgr_qor::isExitGame = false;
    MyAD::CloseAd(AdNames::LoadMsg);
    if (DataMgr_qor::gameState == GameState::Ready) {
        // A scene without a mini-video anchor simply gets no mini video back.
        if (BindPush* anchor = MonoSingleton<BindPush>::Instance().get()) {
            anchor->DelayShowMini_video();
        }
    }
}

void ExitPanelUI::FreeManager() {
    // After a button press OnDisable calls this a second time; with claimed already false it
    // leaves alone a flag that another panel may have set by then.
    if (claimed) {
        ExitGameManager::isExistExitPanel = false;
        claimed = false;
    }
}

void ExitPanelUI::Btn_Yes() {
    FreeManager();
    CloseExitPanel(gameObject(), true);
}

void ExitPanelUI::Btn_No() {
    FreeManager();
    CloseExitPanel(gameObject(), false);
}

void ExitPanelUI::Btn_Close() {
    Btn_No();
}

void RegisterExitPanelUI(engine::TypeRegistry& registry) {
    // The prefix keeps this apart from the global ExitPanelUI, which registers under the bare
    // name.
    registry.Register<ExitPanelUI>("qor.ExitPanelUI")
        .Method("Btn_Yes", &ExitPanelUI::Btn_Yes)
        .Method("Btn_No", &ExitPanelUI::Btn_No)
        .Method("Btn_Close", &ExitPanelUI::Btn_Close);
}

}  // namespace qor
