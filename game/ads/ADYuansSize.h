/*
 * Numbers the slot sizes and pairs each with its text. CheckAdYuans reads its adYuansSize field
 * through a codec for this enum.
 */
#pragma once
// qor::ADYuansSize: the size of a native-ad slot.
#include <array>
#include <cstdint>

#include "game/framework/EnumNames.h"

namespace qor {

enum class ADYuansSize : std::int32_t { Large = 0, Middle = 1, Small = 2, Null = 3 };

}  // namespace qor

template <>
struct EnumNames<qor::ADYuansSize> {
    using S = qor::ADYuansSize;
    static constexpr std::array table{
        EnumName<S>{S::Large, "Large"},
        EnumName<S>{S::Middle, "Middle"},
        EnumName<S>{S::Small, "Small"},
        EnumName<S>{S::Null, "Null"},
    };
};
