#pragma once
// Reading one of the game's named enumerations from a scene file by its enumerator name
// ("Middle", "dj_mfzs"), so content says what it means. An unknown name fails the scene with
// the list of names the enumeration has.
//
//     template <>
//     struct engine::FieldCodec<qor::ADYuansSize> : NamedEnumField<qor::ADYuansSize> {};
#include <string>

#include "engine/core/FieldCodec.h"
#include "game/framework/EnumNames.h"

template <NamedEnum E>
struct NamedEnumField {
    static void Read(const engine::Value& v, engine::FieldContext& ctx, E& out) {
        ctx.Expect(v, engine::Value::Kind::String);
        if (const auto value = EnumValueOf<E>(v.asString())) {
            out = *value;
            return;
        }
        std::string known;
        for (const auto& entry : EnumNames<E>::table) {
            known += known.empty() ? "" : ", ";
            known += entry.name;
        }
        ctx.Fail("unknown value \"" + v.asString() + "\" (expected one of " + known + ")");
    }
};
