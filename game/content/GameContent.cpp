#include "game/content/GameContent.h"

#include <filesystem>

#include "engine/core/Resources.h"
#include "game/content/Figures.h"
#include "game/content/GameSounds.h"
#include "game/content/GuideVideo.h"
#include "game/content/HoleMeshes.h"
#include "game/content/LevelScene.h"

namespace game_content {

Levels InstallLevels(engine::World& world, const std::string& contentDir) {
    const std::filesystem::path root(contentDir);
    auto levels = std::make_shared<const std::vector<LevelRow>>(
        LoadLevelTable((root / "levels" / "levels.json").string()));
    engine::Resources::AddFolder((root / "prefabs").string());
    GameSounds::Register();
    Figures::Register();
    HoleMeshes::Register();
    GuideVideo::Register((root / "video" / "guide").string());
    world.SetBuildList(level_scene::BuildList(levels));
    return levels;
}

}  // namespace game_content
