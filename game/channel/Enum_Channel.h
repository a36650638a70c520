#pragma once
// Enum_Channel: the app store the installed build belongs to. PingCe (the review build) is never
// detected; it exists for builds that set it by hand.
#include <array>
#include <cstdint>

#include "game/framework/EnumNames.h"

enum class Enum_Channel : std::int32_t { Self = 0, PingCe = 1, Vivo = 2, Oppo = 3 };

template <>
struct EnumNames<Enum_Channel> {
    using C = Enum_Channel;
    static constexpr std::array table{
        EnumName<C>{C::Self, "Self"},
        EnumName<C>{C::PingCe, "PingCe"},
        EnumName<C>{C::Vivo, "Vivo"},
        EnumName<C>{C::Oppo, "Oppo"},
    };
};
