#pragma once
// LevelScene: the level scenes "lv1".."lv60", assembled in memory from the level table and the
// shared prefabs of content/prefabs (registered with engine::Resources before a level loads).
//
// Every level holds the same objects: "LayerRules", "SoundPlayer", "GameManager", "Canvas",
// "Track", "Routes" (the patrol spots), "Enemies" (the power bar's enemy container),
// "PowerHole", "Hole", "Ball", "Finish", "WinParticles", "WinBar" and "CameraRig"; the first
// level also holds "ExitGameManager", which lives on through every later load. The table sets
// the track's length, the finish's place, the hole's speed and lane, the power bar's decay and
// every enemy with its route: member m of group g is "Enemies/Enemy<g>_<m>" walking the spots
// "Routes/Enemy<g>_<m>_<s>".
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "game/content/LevelTable.h"

namespace level_scene {

// Heights: the track's top is y = 0; walkers stand on it.
constexpr float kEnemyY = 0.5f;
constexpr float kTrackMargin = 10.0f;  // track beyond the start and the finish

// "lv" + number.
std::string SceneName(int number);
// The scene document of one level. Throws engine::SceneError when a shared prefab is missing.
engine::Value BuildDocument(const LevelRow& level);
// The build list: index b is "lv" + (b + 1), built from levels[b] when it loads.
std::vector<engine::SceneSource> BuildList(std::shared_ptr<const std::vector<LevelRow>> levels);

}  // namespace level_scene
