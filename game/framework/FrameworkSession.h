#pragma once
// qor::FrameworkSession: the framework's state for one run of the game, owned by
// engine::ProcessState (ResetAll gives a fresh one; scene loads keep it). The classes' static
// names (DataMgr_qor::isSuCaiVer, DDebug::RunLog, ObjSp::_Instance, ...) are references into
// it. The two event buses are process state of their own (ProcessState::Get<EventManager>()).
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/DDebug.h"
#include "game/framework/GameState.h"

class ObjSp;

namespace qor {

struct FrameworkSession {
    // DataMgr_qor's flags (see DataMgr_qor.h)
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

    // DDebug's switches (see DDebug.h)
    std::string errorColor = "red";
    std::string warningColor = "yellow";
    std::string logColor = "white";
    bool RunLog = true;
    DDebug::LogListener LogEvent;

    engine::Ref<ObjSp> objSp;  // ObjSp::_Instance
};

}  // namespace qor
