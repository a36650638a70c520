#pragma once
// SceneManager: the game's entry to scene loads, acting on the current world.
// Loads are single mode and take effect at the end of the frame; see World::RequestLoad.
#include <string_view>

#include "engine/core/World.h"

namespace engine {

class SceneManager {
  public:
    static void LoadScene(std::string_view name) { World::Current().RequestLoad(name); }
    static void LoadScene(int buildIndex) { World::Current().RequestLoad(buildIndex); }
    static const SceneInfo& GetActiveScene() { return World::Current().activeScene(); }
    static int sceneCountInBuildSettings() {
        return static_cast<int>(World::Current().buildList().size());
    }
};

}  // namespace engine
