#pragma once
// DataMRPL: a record of process-wide game-state flags, on an object that survives scene loads.
// The most recently created one is `instance` (a handle: it reads empty once that object is
// gone; earlier copies stay alive and accumulate). Its object references are weak and may point
// into scenes that were unloaded.
//
// K() is for scene events: it starts the timed reset of `isFail` (0.1 s of scaled time) on the
// record it was called on, which runs it as long as that record lives and is active. With no
// live registered instance it logs an error and starts nothing.
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/GameState.h"

class DataMRPL : public engine::Component {
  public:
    std::int32_t i_level = 0;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> LevelIndicator;
    engine::Ref<engine::GameObject> Launcher;

    // In LevelSession.
    static bool& isFail;
    static bool& isFailPanelActive;
    static std::int32_t& rebirthCount;
    static bool& isKicked;
    static bool& isHitOther;
    static bool& isFireBall;
    static std::string& collisonEnemyName;
    static glm::vec3& EnemyPos;
    static GameState& gameSate;
    static bool& isInstantiateBall;
    static bool& isEnterDoor;
    static engine::Ref<DataMRPL>& instance;

    void Awake() override;
    void K();
    engine::Coroutine ResetIsFail();
};
