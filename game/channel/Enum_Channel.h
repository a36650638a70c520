#pragma once
// Enum_Channel: the app store the installed build belongs to. PingCe (the review build) is never
// detected; it exists for builds that set it by hand.
#include <array>
#include <cstdint>

#include "engine/core/EnumNames.h"

enum class Enum_Channel : std::int32_t { Self = 0, PingCe = 1, Vivo = 2, Oppo = 3 };

template <>
struct engine::EnumNames<Enum_Channel> {
    using C = Enum_Channel;
    static constexpr std::array table{
        engine::EnumName<C>{C::Self, "Self"},
        engine::EnumName<C>{C::PingCe, "PingCe"},
        engine::EnumName<C>{C::Vivo, "Vivo"},
        engine::EnumName<C>{C::Oppo, "Oppo"},
    };
};
