#pragma once
// SceneRef<T>: a scene reference a component cannot work without. The field carries its own
// name, so a missing one is reported by it and the caller spells it nowhere:
//
//     SceneRef<engine::GameObject> LosePanel{"LosePanel"};
//     if (!Require(*this, "LoseGame", GamePlayPanel, LosePanel)) return;
//
// A missing reference is one error line naming the component, the operation that needed it and
// the reference; the caller then abandons the rest of that operation, so a broken scene never
// dereferences null. References that are no field of the component (an object found by name, a
// component on a referenced object) are checked with RequireFound and named by the caller.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

template <class T>
class SceneRef : public engine::Ref<T> {
  public:
    explicit SceneRef(const char* name) : name_(name) {}
    SceneRef(const SceneRef&) = default;
    // Assignment moves the handle only: a field keeps its own name whatever it is given.
    SceneRef& operator=(const SceneRef& other) {
        engine::Ref<T>::operator=(other);
        return *this;
    }
    using engine::Ref<T>::operator=;

    const char* name() const { return name_; }

  private:
    const char* name_;
};

// Scene files set a SceneRef as they set the plain reference it wraps.
template <class T>
struct engine::FieldCodec<SceneRef<T>> {
    static void Read(const Value& v, FieldContext& ctx, SceneRef<T>& out) {
        FieldCodec<Ref<T>>::Read(v, ctx, out);
    }
};

// "Hole/PlayerMovment.Update: missing scene reference 'mainCamera'"
inline void ReportMissing(const engine::Component& who, std::string_view operation,
                          std::string_view what) {
    engine::Log::Error(who.Describe() + "." + std::string(operation) +
                       ": missing scene reference '" + std::string(what) + "'");
}

// "Swipe/SwipeVersiontwo: 'mainCamera' is not set in the scene": the stand-alone controllers'
// line, which names no operation (each controller has one).
inline void ReportNotSet(const engine::Component& who, std::string_view what) {
    engine::Log::Error(who.Describe() + ": '" + std::string(what) + "' is not set in the scene");
}

// The first of `refs` that is missing, or nullptr when all are set.
template <class... R>
const char* FirstMissing(const R&... refs) {
    const char* missing = nullptr;
    const auto check = [&missing](const auto& ref) {
        if (missing == nullptr && !ref) {
            missing = ref.name();
        }
    };
    (check(refs), ...);
    return missing;
}

// True when every one of `refs` is set; otherwise logs the first missing one, checked in order.
template <class... R>
bool Require(const engine::Component& who, std::string_view operation, const R&... refs) {
    if (const char* missing = FirstMissing(refs...)) {
        ReportMissing(who, operation, missing);
        return false;
    }
    return true;
}

// True when `found` is there; otherwise logs it under the name `what` and returns false.
template <class P>
bool RequireFound(const P& found, const engine::Component& who, std::string_view operation,
                  std::string_view what) {
    if (found) {
        return true;
    }
    ReportMissing(who, operation, what);
    return false;
}

// For checks that run every frame: the first missing reference is logged once per component,
// not every frame.
class MissingOnce {
  public:
    template <class... R>
    bool Require(const engine::Component& who, std::string_view operation, const R&... refs) {
        const char* missing = FirstMissing(refs...);
        if (missing && Report()) {
            ReportMissing(who, operation, missing);
        }
        return missing == nullptr;
    }

    template <class P>
    bool RequireFound(const P& found, const engine::Component& who, std::string_view operation,
                      std::string_view what) {
        if (!found && Report()) {
            ReportMissing(who, operation, what);
        }
        return static_cast<bool>(found);
    }

    // The controllers' form: "'<what>' is not set in the scene".
    template <class... R>
    bool RequireSet(const engine::Component& who, const R&... refs) {
        const char* missing = FirstMissing(refs...);
        if (missing && Report()) {
            ReportNotSet(who, missing);
        }
        return missing == nullptr;
    }

    bool RequireSetFound(bool found, const engine::Component& who, std::string_view what) {
        if (!found && Report()) {
            ReportNotSet(who, what);
        }
        return found;
    }

  private:
    // True the first time only.
    bool Report() { return !std::exchange(reported_, true); }

    bool reported_ = false;
};
