#pragma once
// rotation: turns its object by fixed Euler steps (`xRotation`, `yRotation`, `zRotation`
// degrees about its local axes) about 60 times a second of game time, counted in steps, not
// frame time. It steps from activation or clickOn until deactivation or clickOff; clickOn while
// stepping adds a second repetition (the steps add up) and one clickOff stops them all.
//
// Each step adds to the local Euler angles as last set. Our transform keeps only a quaternion and
// re-derives Euler angles from it when read, which near 90 degrees of x gives back a different
// triple for the same turn, so adding to the re-derived angles would stall an x turn there.
// The component therefore remembers the angles it set and goes on from them as long as the
// rotation is still the one it set; a rotation changed by anything else is read back afresh.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class rotation : public engine::Component {
  public:
    static constexpr float kStepInterval = 0.0167f;

    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float zRotation = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

    void clickOn();
    void clickOff();
    void rotate();

  private:
    glm::vec3 angles_{0.0f};
    glm::quat setRotation_{0.0f, 0.0f, 0.0f, 0.0f};  // matches no unit rotation until a step
};

void Registerrotation(engine::TypeRegistry& registry);
