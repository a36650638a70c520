#pragma once
// qor::DataMgr_qor: the framework's process-wide flags: three build switches, the framework
// game state and a few reserved values. In memory only; scene loads keep them. The names are
// references into qor::FrameworkSession.
//
// isSuCaiVer or isPingCeVer makes every rewarded video count as ready and as watched without
// the SDK. gameState moves Ready -> Playing when the player presses Play and back to Ready at
// the next level's start; the win, lose and pause screens leave it at Playing.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/framework/GameState.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class DataMgr_qor : public engine::Component {
  public:
    static bool& isSuCaiVer;                 // false
    static bool& isPingCeVer;                // false
    static bool& isExitGame;                 // false
    static bool& isDebugVer;                 // false: debug buttons stay hidden
    static bool& isVideoCBTrue;              // false
    static bool& isFirstEnter;               // true
    static bool& isEnterGame;                // false
    static bool& canOpenFailureHint;         // true
    static std::int32_t& lotteryGiftIndex;   // 0
    static GameState& gameState;             // Ready
    static std::int32_t& TJ_inGame_mystery;  // 0
    static std::int32_t& knifePreId;         // 0
    static bool& isFirstEnterScene;          // true
    static bool& isSignInNotification;       // false
    static std::int32_t& knifeIDPartical;    // 0
};

void RegisterDataMgr_qor(engine::TypeRegistry& registry);

}  // namespace qor
