#pragma once
// qor::ExitGameManager: the back key in every scene, once one manager exists. It survives scene
// loads; a later copy destroys its whole object. Five seconds (game clock) after it is created
// it opens the banner.
//
// A back press logs "exitGame" and "isSupportExit" + True/False, then hands over to the store's
// exit dialog when there is one (isGameExit until the next tap), or else shows the game's exit
// panel unless one it claimed is still up: it spawns one, or shares the one the hole's check
// has just spawned for the same press (ExitPanelTemplate.h). "exit_game" is requested on every
// press either way. It never touches the time scale.
//
// isExistExitPanel is set only once a panel is really up (a missing template leaves it false)
// and cleared by the qor::ExitPanelUI of the panel it claimed, on its way out, however it goes.
#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

namespace qor {

class ExitGameManager : public MonoSingleton<ExitGameManager> {
  public:
    // The live manager; empty before the first and once it is destroyed. The base's Instance()
    // stays empty: the manager keeps its own holder.
    static engine::Ref<ExitGameManager>& _instance;  // in qor::ChannelSession, as the next two
    static bool& isExistExitPanel;
    static bool& isExist;  // kept for the framework's other games; nothing here uses it

    bool isGameExit = false;

    void Awake() override;
    void Update() override;
    void DelayShowBanner();
    // The new panel named "ExitPanel", or nullptr when it could not be made.
    static engine::GameObject* SpawnExitPanel();
};

void RegisterExitGameManager(engine::TypeRegistry& registry);

}  // namespace qor
