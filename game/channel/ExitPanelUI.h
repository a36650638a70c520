#pragma once
// ExitPanelUI: the level's side of the game's exit panel; it answers to the hole's in-level
// back-key flag (PlayerMovment::isExistExitPanel).
//
// Shown, it closes the mini video. On its way out, however it goes (a button, its object hidden,
// a scene load), it clears the hole's flag, writes "ExitPanelUIOnDisable" + the framework game
// state and, unless a level is being played, dispatches "ShowPush" so the level brings the mini
// video back. It never writes the framework game state.
//
// Yes, No and Close clear the flag, set the time scale to 1 and destroy the panel (its way out
// runs at the end of the frame); Yes then quits the app, on the phone only.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class ExitPanelUI : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void Btn_Yes();
    void Btn_No();
    void Btn_Close();
};

void RegisterExitPanelUI(engine::TypeRegistry& registry);
