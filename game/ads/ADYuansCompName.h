#pragma once
// qor::ADYuansCompName: the native-ad slot objects; the first three names are exactly the names
// of the slot objects in a screen's layout.
#include <array>
#include <cstdint>

#include "game/framework/EnumNames.h"

namespace qor {

enum class ADYuansCompName : std::int32_t {
    ADYuansLarge = 0,
    ADYuansMiddle = 1,
    ADYuansSmall = 2,
    Null = 3
};

}  // namespace qor

template <>
struct EnumNames<qor::ADYuansCompName> {
    using C = qor::ADYuansCompName;
    static constexpr std::array table{
        EnumName<C>{C::ADYuansLarge, "ADYuansLarge"},
        EnumName<C>{C::ADYuansMiddle, "ADYuansMiddle"},
        EnumName<C>{C::ADYuansSmall, "ADYuansSmall"},
        EnumName<C>{C::Null, "Null"},
    };
};
