#pragma once
// Scene references the level and gameplay components cannot work without. A missing one is
// logged as an error naming the component, the reference and the operation that needed it; the
// caller then abandons the rest of that operation, so a broken scene never dereferences null.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

// "Hole/PlayerMovment.Update: missing scene reference 'mainCamera'"
inline void ReportMissing(const engine::Component& who, std::string_view operation,
                          std::string_view what) {
    engine::Log::Error(who.Describe() + "." + std::string(operation) +
                       ": missing scene reference '" + std::string(what) + "'");
}

// True when `ref` is there; otherwise logs the error and returns false.
template <class R>
bool Require(const R& ref, const engine::Component& who, std::string_view operation,
             std::string_view what) {
    if (ref) {
        return true;
    }
    ReportMissing(who, operation, what);
    return false;
}

// For checks that run every frame: the error is logged once per component, not every frame.
class MissingOnce {
  public:
    template <class R>
    bool Require(const R& ref, const engine::Component& who, std::string_view operation,
                 std::string_view what) {
        if (ref) {
            return true;
        }
        if (!reported_) {
            reported_ = true;
            ReportMissing(who, operation, what);
        }
        return false;
    }

  private:
    bool reported_ = false;
};
