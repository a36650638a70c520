#pragma once
// qor::GameState: the framework's game state, kept in DataMgr_qor::gameState. Not the level
// record's GameState (Play/Stop); the two are never converted into each other.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace qor {

enum class GameState : std::int32_t {
    Ready = 0,
    Playing = 1,
    Win = 2,
    Fail = 3,
    Pause = 4,
    ExitPanel = 5
};

}  // namespace qor

template <>
struct engine::EnumNames<qor::GameState> {
    using S = qor::GameState;
    static constexpr std::array table{
        engine::EnumName<S>{S::Ready, "Ready"}, engine::EnumName<S>{S::Playing, "Playing"},
        engine::EnumName<S>{S::Win, "Win"},     engine::EnumName<S>{S::Fail, "Fail"},
        engine::EnumName<S>{S::Pause, "Pause"}, engine::EnumName<S>{S::ExitPanel, "ExitPanel"},
    };
};
