#pragma once
// Reading a named enumeration (EnumNames.h) from a scene file by its value's name ("Middle",
// "dj_mfzs"), so content says what it means. An unknown name fails the scene with the list of
// names the enumeration has.
//
//     template <>
//     struct engine::FieldCodec<qor::ADYuansSize> : engine::NamedEnumField<qor::ADYuansSize> {};
#include "engine/core/EnumNames.h"
#include "engine/core/FieldCodec.h"

namespace engine {

template <NamedEnum E>
struct NamedEnumField {
    static void Read(const Value& v, FieldContext& ctx, E& out) {
        ctx.Expect(v, Value::Kind::String);
        if (const auto value = EnumValueOf<E>(v.asString())) {
            out = *value;
            return;
        }
        ctx.Fail("unknown value \"" + v.asString() + "\" (expected one of " + EnumNameList<E>() +
                 ")");
    }
};

}  // namespace engine
