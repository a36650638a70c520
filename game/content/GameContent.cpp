/*
 * Prepares a world for play in one pass: the level table is read first, the asset registries are
 * filled next, and the world last gets a build list made from that same table, which the caller
 * receives too.
 */
#include "game/content/GameContent.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/RegularFile.h"
#include "engine/core/Resources.h"
#include "engine/storage/Crc32.h"
#include "game/content/Figures.h"
#include "game/content/GameSounds.h"
#include "game/content/GuideVideo.h"
#include "game/content/HoleMeshes.h"
#include "game/content/KerbMesh.h"
#include "game/content/LevelScene.h"

namespace game_content {

Levels InstallLevels(engine::World& world, const std::string& contentDir) {
    const std::filesystem::path root(contentDir);
    // Read before anything is registered, so a table that throws leaves the registries and the
    // world's build list as they were.
    auto levels = std::make_shared<const std::vector<LevelRow>>(
        LoadLevelTable((root / "levels" / "levels.json").string()));
    engine::Resources::AddFolder((root / "prefabs").string());
    GameSounds::Register();
    Figures::Register();
    HoleMeshes::Register();
    KerbMesh::Register();
    GuideVideo::Register((root / "video" / "guide").string());
    world.SetBuildList(level_scene::BuildList(levels));
    return levels;
}

std::string ContentVersion(const std::string& contentDir) {
    const engine::FileRead table = engine::RegularFile::Read(
        (std::filesystem::path(contentDir) / "levels" / "levels.json").string(), 16u << 20);
    if (!table.ok()) {
        return "none";
    }
    // Eight digits and the terminating null; the zero padding keeps the length fixed, so a CRC of
    // 0x1a2b gives "00001a2b".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(engine::Crc32(table.bytes)));
    return text;
}

}  // namespace game_content
