/*
 * Matches a string exactly, case included, against a list of names and casts the index found to
 * the enum, so enumerators must count up from 0 in list order. Without a match, out is left
 * unassigned and the error lists the accepted names.
 */
#pragma once
// Reading an enumeration written in a scene file by its enumerator's name.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

template <class E, std::size_t N>
void ReadNamedEnum(const Value& v, FieldContext& ctx, E& out,
                   const std::array<std::string_view, N>& names) {
    ctx.Expect(v, Value::Kind::String);
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == v.asString()) {
            out = static_cast<E>(i);
            return;
        }
    }
    std::string known;
    for (std::string_view name : names) {
        known += known.empty() ? "" : ", ";
        known += name;
    }
    ctx.Fail("unknown value \"" + v.asString() + "\" (expected one of " + known + ")");
}

}  // namespace engine
