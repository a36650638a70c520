#pragma once
// The game's own exit panel, the resource "ExitPanel" (content/prefabs/ExitPanel.json), as the
// two back-key handlers spawn it.
namespace engine {
class GameObject;
}

constexpr const char* kExitPanelTemplate = "ExitPanel";

// A new copy of the template (named "ExitPanel(Clone)"), or nullptr with a logged line when the
// template is missing or broken, so that a handler never believes a panel is up that is not.
engine::GameObject* InstantiateExitPanel();
