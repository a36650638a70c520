#pragma once
// urmareste: a rotation lock for a follower, such as a camera attached to a moving object. It
// keeps its object's world rotation at its value on creation, set back after every frame's
// updates, while its position follows whatever moves it.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class urmareste : public engine::Component {
  public:
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Awake() override;
    void LateUpdate() override;
};

void Registerurmareste(engine::TypeRegistry& registry);
