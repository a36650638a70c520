#pragma once
// ExitPanelUI: the level's side of the game's exit panel; it answers to the hole's in-level
// back-key flag (HoleExitPanelShown, PlayerMovment::isExistExitPanel), and frees it only when the
// hole made or shared this panel (`claimed`, see ExitPanelTemplate.h).
//
// Shown, it closes the mini video. On its way out, however it goes (a button, its object hidden,
// a scene load), it frees the hole, writes "ExitPanelUIOnDisable" + the framework game state
// and, unless a level is being played, dispatches "ShowPush" so the level brings the mini video
// back. It never writes the framework game state.
//
// Yes, No and Close free the hole, set the time scale to 1 and destroy the panel (its way out
// runs at the end of the frame); Yes then leaves the game (CloseExitPanel).
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class ExitPanelUI : public engine::Component {
  public:
    bool claimed = false;  // the hole made or shared this panel

    void OnEnable() override;
    void OnDisable() override;
    void Btn_Yes();
    void Btn_No();
    void Btn_Close();

  private:
    void FreeHole();
};

void RegisterExitPanelUI(engine::TypeRegistry& registry);
