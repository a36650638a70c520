/*
 * Gives DataMgr_qor's static flags their storage and ties them to the engine's process reset. The
 * constant kInitial supplies both the definitions and the reset callback, so a flag starts and
 * restarts from the same value. A new flag therefore needs three edits here: a member in Flags, a
 * definition, and an assignment in the callback. Without the last, its value would survive a
 * reset.
 */
#include "game/framework/DataMgr_qor.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"

namespace qor {
namespace {

struct Flags {
    bool isSuCaiVer = false;
    bool isPingCeVer = false;
    bool isExitGame = false;
    bool isDebugVer = false;
    bool isVideoCBTrue = false;
    bool isFirstEnter = true;
    bool isEnterGame = false;
    bool canOpenFailureHint = true;
    std::int32_t lotteryGiftIndex = 0;
    GameState gameState = GameState::Ready;
    std::int32_t TJ_inGame_mystery = 0;
    std::int32_t knifePreId = 0;
    bool isFirstEnterScene = true;
    bool isSignInNotification = false;
    std::int32_t knifeIDPartical = 0;
};

// Being constexpr, it lets the statics below be constant-initialized, so they hold their defaults
// before dynamic initializers in other source files run.
constexpr Flags kInitial{};

}  // namespace

bool DataMgr_qor::isSuCaiVer = kInitial.isSuCaiVer;
bool DataMgr_qor::isPingCeVer = kInitial.isPingCeVer;
bool DataMgr_qor::isExitGame = kInitial.isExitGame;
bool DataMgr_qor::isDebugVer = kInitial.isDebugVer;
bool DataMgr_qor::isVideoCBTrue = kInitial.isVideoCBTrue;
bool DataMgr_qor::isFirstEnter = kInitial.isFirstEnter;
bool DataMgr_qor::isEnterGame = kInitial.isEnterGame;
bool DataMgr_qor::canOpenFailureHint = kInitial.canOpenFailureHint;
std::int32_t DataMgr_qor::lotteryGiftIndex = kInitial.lotteryGiftIndex;
GameState DataMgr_qor::gameState = kInitial.gameState;
std::int32_t DataMgr_qor::TJ_inGame_mystery = kInitial.TJ_inGame_mystery;
std::int32_t DataMgr_qor::knifePreId = kInitial.knifePreId;
bool DataMgr_qor::isFirstEnterScene = kInitial.isFirstEnterScene;
bool DataMgr_qor::isSignInNotification = kInitial.isSignInNotification;
std::int32_t DataMgr_qor::knifeIDPartical = kInitial.knifeIDPartical;

namespace {
// Exists for its initializer, which registers the callback during static initialization, with no
// call needed from elsewhere. On a reset, a gameState left at Playing returns to Ready and a
// cleared isFirstEnter becomes true again.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] {
        DataMgr_qor::isSuCaiVer = kInitial.isSuCaiVer;
        DataMgr_qor::isPingCeVer = kInitial.isPingCeVer;
        DataMgr_qor::isExitGame = kInitial.isExitGame;
        DataMgr_qor::isDebugVer = kInitial.isDebugVer;
        DataMgr_qor::isVideoCBTrue = kInitial.isVideoCBTrue;
        DataMgr_qor::isFirstEnter = kInitial.isFirstEnter;
        DataMgr_qor::isEnterGame = kInitial.isEnterGame;
        DataMgr_qor::canOpenFailureHint = kInitial.canOpenFailureHint;
        DataMgr_qor::lotteryGiftIndex = kInitial.lotteryGiftIndex;
        DataMgr_qor::gameState = kInitial.gameState;
        DataMgr_qor::TJ_inGame_mystery = kInitial.TJ_inGame_mystery;
        DataMgr_qor::knifePreId = kInitial.knifePreId;
        DataMgr_qor::isFirstEnterScene = kInitial.isFirstEnterScene;
        DataMgr_qor::isSignInNotification = kInitial.isSignInNotification;
        DataMgr_qor::knifeIDPartical = kInitial.knifeIDPartical;
    });
    return true;
}();
}  // namespace

void RegisterDataMgr_qor(engine::TypeRegistry& registry) {
    registry.Register<DataMgr_qor>("DataMgr_qor");
}

}  // namespace qor
