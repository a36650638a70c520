#pragma once
// qor::ExitPanelUI: the framework's side of the game's exit panel; it answers to
// qor::ExitGameManager's flag, and frees it only when that manager made or shared this panel
// (`claimed`, see ExitPanelTemplate.h).
//
// While it is up the framework game state reads ExitPanel and the mini video is closed. On its
// way out, however it goes (a button, its object hidden, a scene load), it restores the state it
// found, frees the manager, clears DataMgr_qor::isExitGame, closes "load_msg" and, back on the
// home screen (Ready), has the mini-video anchor reopen the mini video when there is one.
//
// Yes, No and Close free the manager, set the time scale to 1 and destroy the panel (its way out
// runs at the end of the frame); Yes then leaves the game (CloseExitPanel).
#include "engine/core/Component.h"
#include "game/framework/GameState.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class ExitPanelUI : public engine::Component {
  public:
    GameState gamestatePrev = GameState::Ready;
    bool claimed = false;  // the manager made or shared this panel

    void OnEnable() override;
    void OnDisable() override;
    void Btn_Yes();
    void Btn_No();
    void Btn_Close();

  private:
    void FreeManager();
};

void RegisterExitPanelUI(engine::TypeRegistry& registry);

}  // namespace qor
