/*
 * Keeps game state in static members, which outlast any scene, and restores their starting values
 * when the process state is reset. One component registers itself as the instance, and K starts a
 * short coroutine that clears isFail.
 */
#include "game/level/DataMRPL.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

bool DataMRPL::isFail = false;
bool DataMRPL::isFailPanelActive = false;
std::int32_t DataMRPL::rebirthCount = 0;
bool DataMRPL::isKicked = false;
bool DataMRPL::isHitOther = false;
bool DataMRPL::isFireBall = false;
std::string DataMRPL::collisonEnemyName;
glm::vec3 DataMRPL::EnemyPos{0.0f};
GameState DataMRPL::gameSate = GameState::Play;
bool DataMRPL::isInstantiateBall = true;
bool DataMRPL::isEnterDoor = false;
engine::Ref<DataMRPL> DataMRPL::instance;

namespace {
// The constant exists so that its initialiser registers the reset at program start. The values
// repeat the definitions above, so a new static or a changed default needs the same edit here.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] {
        DataMRPL::isFail = false;
        DataMRPL::isFailPanelActive = false;
        DataMRPL::rebirthCount = 0;
        DataMRPL::isKicked = false;
        DataMRPL::isHitOther = false;
        DataMRPL::isFireBall = false;
        DataMRPL::collisonEnemyName.clear();
        DataMRPL::EnemyPos = glm::vec3(0.0f);
        DataMRPL::gameSate = GameState::Play;
        DataMRPL::isInstantiateBall = true;
        DataMRPL::isEnterDoor = false;
        DataMRPL::instance.reset();
    });
    return true;
}();
}  // namespace

void DataMRPL::Awake() {
    // Keeps the object through scene loads; a DataMRPL that wakes later takes over as the
    // instance.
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
    // The coroutine runs on this component, while the check above concerns the registered one.
    StartCoroutine(ResetIsFail());
}

engine::Coroutine DataMRPL::ResetIsFail() {
    engine::Log::Info("ResetIsFailResetIsFail");
    // This counts scaled time, so isFail stays as it is while the game is frozen.
    co_await engine::WaitForSeconds{0.1f};
    isFail = false;
    engine::Log::Info("DataMRPL.isFail = false;" + engine::ToText(isFail));
}
