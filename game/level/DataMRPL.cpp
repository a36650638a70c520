/*
 * Binds the record's static names to the fields of the LevelSession held by ProcessState and runs
 * the delayed reset of `isFail`. Reads and writes through those names reach the session directly,
 * with or without a live DataMRPL; only the reset needs an object, since its coroutine runs on
 * one.
 */
#include "game/level/DataMRPL.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/level/LevelSession.h"

// Each reference is bound once, during static initialization, and can't be reseated, so the
// session must keep its address and a reset must renew it in place.
bool& DataMRPL::isFail = engine::ProcessState::Get<LevelSession>().isFail;
bool& DataMRPL::isFailPanelActive = engine::ProcessState::Get<LevelSession>().isFailPanelActive;
std::int32_t& DataMRPL::rebirthCount = engine::ProcessState::Get<LevelSession>().rebirthCount;
bool& DataMRPL::isKicked = engine::ProcessState::Get<LevelSession>().isKicked;
bool& DataMRPL::isHitOther = engine::ProcessState::Get<LevelSession>().isHitOther;
bool& DataMRPL::isFireBall = engine::ProcessState::Get<LevelSession>().isFireBall;
std::string& DataMRPL::collisonEnemyName =
    engine::ProcessState::Get<LevelSession>().collisonEnemyName;
glm::vec3& DataMRPL::EnemyPos = engine::ProcessState::Get<LevelSession>().EnemyPos;
GameState& DataMRPL::gameSate = engine::ProcessState::Get<LevelSession>().gameSate;
bool& DataMRPL::isInstantiateBall = engine::ProcessState::Get<LevelSession>().isInstantiateBall;
bool& DataMRPL::isEnterDoor = engine::ProcessState::Get<LevelSession>().isEnterDoor;
engine::Ref<DataMRPL>& DataMRPL::instance = engine::ProcessState::Get<LevelSession>().dataMRPL;

void DataMRPL::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    instance = this;
}

void DataMRPL::K() {
    engine::Log::Info("kkkkkkkkkkkkkk");
    if (!instance) {
        engine::Log::Error(Describe() +
                           ".K: no DataMRPL is registered (none created, or it was destroyed); "
                           "the isFail reset is not started");
        return;
    }
    StartCoroutine(ResetIsFail());
}

engine::Coroutine DataMRPL::ResetIsFail() {
    engine::Log::Info("ResetIsFailResetIsFail");
    // A time scale of 0 holds this wait, and `isFail` with it. A second K() doesn't extend the
    // first: calls at 0 s and 0.05 s clear the flag at about 0.1 s and again at 0.15 s.
    co_await engine::WaitForSeconds{0.1f};
    isFail = false;
    engine::Log::Info("DataMRPL.isFail = false;" + engine::ToText(isFail));
}
