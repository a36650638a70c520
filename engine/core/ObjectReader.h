#pragma once
// ObjectReader: reads the members of an object-valued scene field by key, refusing keys it does
// not know, so a misspelt key in a nested description (a material, an animation clip) is a load
// error that names it instead of a silently ignored value.
//
//     ObjectReader in(v, ctx, {"name", "length", "loop"});
//     in.Require("name", clip.name);
//     in.Read("loop", clip.loop);      // absent: clip.loop keeps its value
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

class ObjectReader {
  public:
    ObjectReader(const Value& v, FieldContext& ctx, std::initializer_list<std::string_view> known)
        : value_(v), ctx_(ctx), where_(ctx.where) {
        ctx.Expect(v, Value::Kind::Object);
        for (const auto& member : v.asObject()) {
            bool ok = false;
            for (std::string_view k : known) {
                ok = ok || k == member.first;
            }
            if (!ok) {
                std::string list;
                for (std::string_view k : known) {
                    list += (list.empty() ? "" : ", ") + std::string(k);
                }
                ctx.Fail("unknown key '" + member.first + "' (expected " + list + ")");
            }
        }
    }
    ObjectReader(const ObjectReader&) = delete;
    ObjectReader& operator=(const ObjectReader&) = delete;

    bool Has(std::string_view key) const { return value_.Find(key) != nullptr; }

    // Reads the member when present; returns whether it was.
    template <class T>
    bool Read(std::string_view key, T& out) {
        const Value* member = value_.Find(key);
        if (!member) {
            return false;
        }
        ctx_.where = where_ + ": '" + std::string(key) + "'";
        FieldCodec<T>::Read(*member, ctx_, out);
        ctx_.where = where_;
        return true;
    }

    template <class T>
    void Require(std::string_view key, T& out) {
        if (!Read(key, out)) {
            Fail("needs '" + std::string(key) + "'");
        }
    }

    // Fails naming this object's place in the file.
    [[noreturn]] void Fail(const std::string& message) const {
        ctx_.where = where_;
        ctx_.Fail(message);
    }

  private:
    const Value& value_;
    FieldContext& ctx_;
    std::string where_;
};

// An object read as a map from its keys to values of one type ({"_MainTex": [0, 0.5]}).
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(const Value& v, FieldContext& ctx, std::map<std::string, T>& out) {
        ctx.Expect(v, Value::Kind::Object);
        const std::string where = ctx.where;
        for (const auto& [key, item] : v.asObject()) {
            ctx.where = where + " '" + key + "'";
            FieldCodec<T>::Read(item, ctx, out[key]);
        }
        ctx.where = where;
    }
};

}  // namespace engine
