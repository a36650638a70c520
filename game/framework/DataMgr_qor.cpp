/*
 * Gives the flags of one FrameworkSession static names that need no DataMgr_qor object to read or
 * write, and enters the component type in the registry.
 */
#include "game/framework/DataMgr_qor.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/FrameworkSession.h"

namespace qor {
namespace {
FrameworkSession& Session() {
    return engine::ProcessState::Get<FrameworkSession>();
}
}  // namespace

// Each name is an alias, not a copy: setting gameState here changes the session's own field at
// once. The binding happens once, at static initialization, so the session object must outlive
// every use of these names.
bool& DataMgr_qor::isSuCaiVer = Session().isSuCaiVer;
bool& DataMgr_qor::isPingCeVer = Session().isPingCeVer;
bool& DataMgr_qor::isExitGame = Session().isExitGame;
bool& DataMgr_qor::isDebugVer = Session().isDebugVer;
bool& DataMgr_qor::isVideoCBTrue = Session().isVideoCBTrue;
bool& DataMgr_qor::isFirstEnter = Session().isFirstEnter;
bool& DataMgr_qor::isEnterGame = Session().isEnterGame;
bool& DataMgr_qor::canOpenFailureHint = Session().canOpenFailureHint;
std::int32_t& DataMgr_qor::lotteryGiftIndex = Session().lotteryGiftIndex;
GameState& DataMgr_qor::gameState = Session().gameState;
std::int32_t& DataMgr_qor::TJ_inGame_mystery = Session().TJ_inGame_mystery;
std::int32_t& DataMgr_qor::knifePreId = Session().knifePreId;
bool& DataMgr_qor::isFirstEnterScene = Session().isFirstEnterScene;
bool& DataMgr_qor::isSignInNotification = Session().isSignInNotification;
std::int32_t& DataMgr_qor::knifeIDPartical = Session().knifeIDPartical;

void RegisterDataMgr_qor(engine::TypeRegistry& registry) {
    registry.Register<DataMgr_qor>("DataMgr_qor");
}

}  // namespace qor
