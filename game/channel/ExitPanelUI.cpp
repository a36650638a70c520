#include "game/channel/ExitPanelUI.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/channel/ExitPanelTemplate.h"
#include "game/framework/DataMgr_qor.h"
#include "game/framework/EventManager.h"

void ExitPanelUI::OnEnable() {
    qor::MyAD::CloseAd(qor::AdNames::mini_video);
}

void ExitPanelUI::OnDisable() {
    // Freed here as well as by the buttons, so that a panel taken away by a scene load or by
    // hiding it never leaves the back key dead in the level.
    FreeHole();
    engine::Log::Info("ExitPanelUIOnDisable" + engine::EnumText(qor::DataMgr_qor::gameState));
    if (qor::DataMgr_qor::gameState != qor::GameState::Playing) {
        EventManager::GetInstance().DispatchEvent("ShowPush", std::any(true));
    }
}

void ExitPanelUI::FreeHole() {
    if (claimed) {
        HoleExitPanelShown() = false;
        claimed = false;
    }
}

void ExitPanelUI::Btn_Yes() {
    FreeHole();
    CloseExitPanel(gameObject(), true);
}

void ExitPanelUI::Btn_No() {
    FreeHole();
    CloseExitPanel(gameObject(), false);
}

void ExitPanelUI::Btn_Close() {
    Btn_No();
}

void RegisterExitPanelUI(engine::TypeRegistry& registry) {
    registry.Register<ExitPanelUI>("ExitPanelUI")
        .Method("Btn_Yes", &ExitPanelUI::Btn_Yes)
        .Method("Btn_No", &ExitPanelUI::Btn_No)
        .Method("Btn_Close", &ExitPanelUI::Btn_Close);
}
