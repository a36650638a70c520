#pragma once
// The game's own exit panel, the resource "ExitPanel" (content/prefabs/ExitPanel.json), as the
// two back-key handlers show it.
//
// One back press reaches both handlers in the same frame (the framework's manager and the
// hole's in-level check). The player gets one panel: the first handler makes it, the second
// shares it, and the panel frees exactly the handlers that made or shared it, however it goes.
// Each of its two exit-panel components answers to one handler (qor::ExitPanelUI to
// qor::ExitGameManager, ExitPanelUI to the hole) and carries that handler's claim.
namespace engine {
class GameObject;
}

constexpr const char* kExitPanelTemplate = "ExitPanel";

enum class ExitPanelHandler { Manager, Hole };

// The hole's back-key flag (PlayerMovment::isExistExitPanel names it): its exit panel is up. It
// lives with the panel, whose level-side component frees it.
bool& HoleExitPanelShown();

// A new copy of the template (named "ExitPanel(Clone)"), or nullptr with a logged line when the
// template is missing or broken, so that a handler never believes a panel is up that is not.
engine::GameObject* InstantiateExitPanel();

// The exit panel on screen for `handler`: the one already shown, or else a new one from
// `spawn`. The handler's claim is put on it; false when there is no panel, or none with the
// component that answers to the handler (which could never free it).
bool ShowExitPanel(ExitPanelHandler handler, engine::GameObject* (*spawn)());

// What each of the panel's buttons does once its component has freed its handler: the game runs
// again at time scale 1 and the panel goes (at the end of the frame). `leave` (Yes) then ends
// the game: through the SDK on the phone, through the engine on the desktop, where the window
// is the whole app.
void CloseExitPanel(engine::GameObject& panel, bool leave);
