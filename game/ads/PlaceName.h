/*
 * Lists the screen places that serve as selector values and gives each its text, so a place can be
 * turned into a name through the table.
 */
#pragma once
// qor::PlaceName: the framework's screen places, used as selectors in DataMgr.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace qor {

// Null is 11 and not 0, so a zero-initialised PlaceName means ResultClear. Code that wants no
// place has to say Null, as AdsSession does for placeName.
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
struct engine::EnumNames<qor::PlaceName> {
    using P = qor::PlaceName;
    // Each enumerator has one row; a place added above needs a row here to have a name.
    static constexpr std::array table{
        engine::EnumName<P>{P::ResultClear, "ResultClear"},
        engine::EnumName<P>{P::GameOver, "GameOver"},
        engine::EnumName<P>{P::Outgame, "Outgame"},
        engine::EnumName<P>{P::Album, "Album"},
        engine::EnumName<P>{P::DebugStage, "DebugStage"},
        engine::EnumName<P>{P::Demo, "Demo"},
        engine::EnumName<P>{P::Ingame, "Ingame"},
        engine::EnumName<P>{P::iOSHaptic, "iOSHaptic"},
        engine::EnumName<P>{P::Launch, "Launch"},
        engine::EnumName<P>{P::Sample, "Sample"},
        engine::EnumName<P>{P::Title, "Title"},
        engine::EnumName<P>{P::Null, "Null"},
    };
};
