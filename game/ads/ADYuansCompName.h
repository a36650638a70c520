#pragma once
// qor::ADYuansCompName: the native-ad slot objects; the first three names are exactly the names
// of the slot objects in a screen's layout.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace qor {

enum class ADYuansCompName : std::int32_t {
    ADYuansLarge = 0,
    ADYuansMiddle = 1,
    ADYuansSmall = 2,
    Null = 3
};

}  // namespace qor

template <>
struct engine::EnumNames<qor::ADYuansCompName> {
    using C = qor::ADYuansCompName;
    static constexpr std::array table{
        engine::EnumName<C>{C::ADYuansLarge, "ADYuansLarge"},
        engine::EnumName<C>{C::ADYuansMiddle, "ADYuansMiddle"},
        engine::EnumName<C>{C::ADYuansSmall, "ADYuansSmall"},
        engine::EnumName<C>{C::Null, "Null"},
    };
};
