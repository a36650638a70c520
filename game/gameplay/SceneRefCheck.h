#pragma once
// SceneRefCheck: guards the scene references a controller needs every frame. A missing one is
// logged once per component, as an error naming the object, the component and the field, and
// the step that needs it is skipped instead of touching nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

class SceneRefCheck {
  public:
    // Whether `present`; the first time it is not, the error line.
    bool Require(bool present, const engine::Component& owner, const char* field) {
        if (!present && !reported_) {
            reported_ = true;
            engine::Log::Error(owner.Describe() + ": '" + field + "' is not set in the scene");
        }
        return present;
    }

  private:
    bool reported_ = false;
};
