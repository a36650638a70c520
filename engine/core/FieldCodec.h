#pragma once
// FieldCodec<T>: how a component field of type T is read from a scene file's Value.
// Specialise it for a new field type next to that type.
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneError.h"
#include "engine/core/Value.h"
#include "engine/core/WholeNumber.h"

namespace engine {

// Where a field is being read, and how object paths of the scene being built resolve.
struct FieldContext {
    std::string
        where;  // "scenes/lv1.json: object 'Hole': component 'PlayerMovment': field 'speed'"
    std::function<GameObject*(std::string_view path)> resolve;

    [[noreturn]] void Fail(const std::string& message) const {
        throw SceneError((where.empty() ? std::string("value") : where) + ": " + message);
    }
    void Expect(const Value& v, Value::Kind kind) const {
        if (v.kind() != kind) {
            Fail(std::string("expected ") + Value::KindName(kind) + ", found " +
                 Value::KindName(v.kind()));
        }
    }
    // A null Value is no object; a text is an object path that must exist.
    GameObject* Object(const Value& v) const;
};

// A persistent listener read from {"target": path, "method": name, "component": type?, "arg": v?}.
Delegate<void()> ReadPersistentListener(const Value& entry, FieldContext& ctx);

template <class T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Read(const Value& v, FieldContext& ctx, bool& out) {
        ctx.Expect(v, Value::Kind::Bool);
        out = v.asBool();
    }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct FieldCodec<T> {
    static void Read(const Value& v, FieldContext& ctx, T& out) {
        ctx.Expect(v, Value::Kind::Number);
        const std::optional<T> n = WholeNumber<T>(v.asNumber());
        if (!n) {
            ctx.Fail("expected a whole number in range, found " + std::to_string(v.asNumber()));
        }
        out = *n;
    }
};

template <class T>
requires std::floating_point<T>
struct FieldCodec<T> {
    static void Read(const Value& v, FieldContext& ctx, T& out) {
        ctx.Expect(v, Value::Kind::Number);
        out = static_cast<T>(v.asNumber());
    }
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(const Value& v, FieldContext& ctx, T& out) {
        std::underlying_type_t<T> n{};
        FieldCodec<std::underlying_type_t<T>>::Read(v, ctx, n);
        out = static_cast<T>(n);
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Value& v, FieldContext& ctx, std::string& out) {
        ctx.Expect(v, Value::Kind::String);
        out = v.asString();
    }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static void Read(const Value& v, FieldContext& ctx, glm::vec<N, float, glm::defaultp>& out) {
        ctx.Expect(v, Value::Kind::Array);
        if (static_cast<int>(v.asArray().size()) != N) {
            ctx.Fail("expected " + std::to_string(N) + " numbers");
        }
        for (int i = 0; i < N; ++i) {
            FieldCodec<float>::Read(v.asArray()[static_cast<std::size_t>(i)], ctx, out[i]);
        }
    }
};

// A rotation is written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Read(const Value& v, FieldContext& ctx, glm::quat& out) {
        glm::vec3 euler{};
        FieldCodec<glm::vec3>::Read(v, ctx, euler);
        out = Transform::EulerToQuat(euler);
    }
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void Read(const Value& v, FieldContext& ctx, Ref<GameObject>& out) {
        out = ctx.Object(v);
    }
};

template <>
struct FieldCodec<Ref<Transform>> {
    static void Read(const Value& v, FieldContext& ctx, Ref<Transform>& out) {
        GameObject* o = ctx.Object(v);
        out = o ? &o->transform() : nullptr;
    }
};

// A component reference is written as the path of the object that carries it.
template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
    static void Read(const Value& v, FieldContext& ctx, Ref<T>& out) {
        GameObject* o = ctx.Object(v);
        if (!o) {
            out = nullptr;
            return;
        }
        T* c = o->GetComponent<T>();
        if (!c) {
            ctx.Fail("object '" + o->Path() + "' has no component of the referenced type");
        }
        out = c;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Value& v, FieldContext& ctx, std::vector<T>& out) {
        ctx.Expect(v, Value::Kind::Array);
        out.clear();
        const std::string where = ctx.where;
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            T item{};
            FieldCodec<T>::Read(v.asArray()[i], ctx, item);
            out.push_back(std::move(item));
        }
        ctx.where = where;
    }
};

template <>
struct FieldCodec<Event<>> {
    static void Read(const Value& v, FieldContext& ctx, Event<>& out) {
        ctx.Expect(v, Value::Kind::Array);
        const std::string where = ctx.where;
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            out.AddPersistentListener(ReadPersistentListener(v.asArray()[i], ctx));
        }
        ctx.where = where;
    }
};

}  // namespace engine
