#include "game/channel/ExitPanelTemplate.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneError.h"

engine::GameObject* InstantiateExitPanel() {
    const engine::Prefab prefab = engine::Resources::Load(kExitPanelTemplate);
    if (!prefab) {
        return nullptr;  // Resources::Load has said which name it lacks
    }
    try {
        return &engine::Instantiate(prefab);
    } catch (const engine::SceneError& e) {
        engine::Log::Error(std::string("the exit panel could not be made: ") + e.what());
        return nullptr;
    }
}
