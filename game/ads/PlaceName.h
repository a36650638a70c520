/*
 * Gives every screen place a fixed number and a text equal to its enumerator, and puts both in one
 * name table. The enum and the table are separate lists, so a new place needs an entry in each.
 */
#pragma once
// qor::PlaceName: the framework's screen places, used as selectors in DataMgr.
#include <array>
#include <cstdint>

#include "game/framework/EnumNames.h"

namespace qor {

enum class PlaceName : std::int32_t {
    ResultClear = 0,
    GameOver = 1,
    Outgame = 2,
    Album = 3,
    DebugStage = 4,
    Demo = 5,
    Ingame = 6,
    iOSHaptic = 7,
    Launch = 8,
    Sample = 9,
    Title = 10,
    Null = 11,
};

}  // namespace qor

template <>
struct EnumNames<qor::PlaceName> {
    using P = qor::PlaceName;
    // The array takes its length from the rows, so a place left out here still compiles and simply
    // has no text in the table.
    static constexpr std::array table{
        EnumName<P>{P::ResultClear, "ResultClear"},
        EnumName<P>{P::GameOver, "GameOver"},
        EnumName<P>{P::Outgame, "Outgame"},
        EnumName<P>{P::Album, "Album"},
        EnumName<P>{P::DebugStage, "DebugStage"},
        EnumName<P>{P::Demo, "Demo"},
        EnumName<P>{P::Ingame, "Ingame"},
        EnumName<P>{P::iOSHaptic, "iOSHaptic"},
        EnumName<P>{P::Launch, "Launch"},
        EnumName<P>{P::Sample, "Sample"},
        EnumName<P>{P::Title, "Title"},
        EnumName<P>{P::Null, "Null"},
    };
};
