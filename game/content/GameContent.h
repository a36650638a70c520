#pragma once
// GameContent: makes a world ready to play the game's levels: registers the shared prefabs of
// <content>/prefabs, the synthesised sound clips and the guide's video, reads
// <content>/levels/levels.json and sets the build list "lv1".."lv60" (build indices 0..59).
//
// A broken table or prefab throws (LevelTableError or engine::SceneError) naming the file and
// the entry, before anything is loaded.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/content/LevelTable.h"

namespace game_content {

using Levels = std::shared_ptr<const std::vector<LevelRow>>;

Levels InstallLevels(engine::World& world, const std::string& contentDir);

// The version of the content's level table, which is what decides how the levels play: the
// CRC-32 of <content>/levels/levels.json in 8 hex digits, "none" when it cannot be read. The
// analytics and the balancing results carry it, so results of two tables are never mixed.
std::string ContentVersion(const std::string& contentDir);

}  // namespace game_content
