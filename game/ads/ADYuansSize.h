/*
 * Names the three native-ad slot sizes and a Null choice, with the text that stands for each.
 */
#pragma once
// qor::ADYuansSize: the size of a native-ad slot.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace qor {

// Null is 3, so a zero-initialised value means Large; holders must set Null explicitly.
enum class ADYuansSize : std::int32_t { Large = 0, Middle = 1, Small = 2, Null = 3 };

}  // namespace qor

template <>
struct engine::EnumNames<qor::ADYuansSize> {
    using S = qor::ADYuansSize;
    static constexpr std::array table{
        engine::EnumName<S>{S::Large, "Large"},
        engine::EnumName<S>{S::Middle, "Middle"},
        engine::EnumName<S>{S::Small, "Small"},
        engine::EnumName<S>{S::Null, "Null"},
    };
};
