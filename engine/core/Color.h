#pragma once
// Color: linear RGBA with components in 0..1 (as the game's scenes write colours).
#include "engine/core/FieldCodec.h"

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// Written as [r, g, b] or [r, g, b, a], or as "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const Value& v, FieldContext& ctx, Color& out);
};

}  // namespace engine
