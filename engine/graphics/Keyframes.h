#pragma once
// Keyframe<T>: a value at a time, and linear sampling of a list of them. Used by animation
// clips (positions, Euler rotations, scales) and particle colour gradients.
//
// A key list is in time order. Before the first key it reads as the first value, after the
// last as the last value. In a scene file a key is {"time": seconds, "value": ...}; a list out
// of time order, or with a negative or non-finite time, is a load error.
#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/ObjectReader.h"

namespace engine {

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
};

inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float f) {
    return a + (b - a) * f;
}
inline Color Lerp(const Color& a, const Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

// The value at `time`; T{} for an empty list.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) {
        return T{};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe<T>& b = keys[i];
        if (time < b.time) {
            const Keyframe<T>& a = keys[i - 1];
            return Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
        }
    }
    return keys.back().value;
}

template <class T>
struct FieldCodec<Keyframe<T>> {
    static void Read(const Value& v, FieldContext& ctx, Keyframe<T>& out) {
        ObjectReader in(v, ctx, {"time", "value"});
        in.Require("time", out.time);
        in.Require("value", out.value);
        if (!std::isfinite(out.time) || out.time < 0.0f) {
            in.Fail("a key's time must be a finite number of 0 or more");
        }
    }
};

template <class T>
struct FieldCodec<std::vector<Keyframe<T>>> {
    static void Read(const Value& v, FieldContext& ctx, std::vector<Keyframe<T>>& out) {
        ctx.Expect(v, Value::Kind::Array);
        out.clear();
        const std::string where = ctx.where;
        for (std::size_t i = 0; i < v.asArray().size(); ++i) {
            ctx.where = where + "[" + std::to_string(i) + "]";
            Keyframe<T> key;
            FieldCodec<Keyframe<T>>::Read(v.asArray()[i], ctx, key);
            if (!out.empty() && key.time < out.back().time) {
                ctx.Fail("keys must be in time order");
            }
            out.push_back(std::move(key));
        }
        ctx.where = where;
    }
};

}  // namespace engine
