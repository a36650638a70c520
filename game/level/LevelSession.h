#pragma once
// LevelSession: the level flow's state for one run of the game, owned by engine::ProcessState
// (ResetAll gives a fresh one; scene loads keep it). DataMRPL's and GameManager's static names
// are references into it.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/level/GameState.h"

class DataMRPL;
class GameManager;

struct LevelSession {
    // DataMRPL's record (see DataMRPL.h)
    bool isFail = false;
    bool isFailPanelActive = false;
    std::int32_t rebirthCount = 0;
    bool isKicked = false;
    bool isHitOther = false;
    bool isFireBall = false;
    std::string collisonEnemyName;
    glm::vec3 EnemyPos{0.0f};
    GameState gameSate = GameState::Play;
    bool isInstantiateBall = true;
    bool isEnterDoor = false;
    engine::Ref<DataMRPL> dataMRPL;  // DataMRPL::instance

    engine::Ref<GameManager> gameManager;  // GameManager::instance
    bool level_fail_mfzsIsAdReady = false;
};
