#pragma once
// qor::ExitPanelUI: the framework's side of the game's exit panel; it answers to
// qor::ExitGameManager's flag.
//
// While it is up the framework game state reads ExitPanel and the mini video is closed. On its
// way out, however it goes (a button, its object hidden, a scene load), it restores the state it
// found, clears the manager's flag and DataMgr_qor::isExitGame, closes "load_msg" and, back on
// the home screen (Ready), has the mini-video anchor reopen the mini video when there is one.
//
// Yes, No and Close clear the flag, set the time scale to 1 and destroy the panel (its way out
// runs at the end of the frame); Yes then quits the app, on the phone only.
#include "engine/core/Component.h"
#include "game/framework/GameState.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class ExitPanelUI : public engine::Component {
  public:
    GameState gamestatePrev = GameState::Ready;

    void OnEnable() override;
    void OnDisable() override;
    void Btn_Yes();
    void Btn_No();
    void Btn_Close();
};

void RegisterExitPanelUI(engine::TypeRegistry& registry);

}  // namespace qor
