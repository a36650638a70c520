#pragma once
// Rotating: spins `rotatingPart` about its own y axis at 2 x `speed` degrees per second of game
// time, through the body's physics-interpolated rotation move.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/SceneRef.h"

namespace engine {
class TypeRegistry;
}

class Rotating : public engine::Component {
  public:
    SceneRef<engine::Rigidbody> rotatingPart{"rotatingPart"};
    float speed = 0.0f;
    glm::vec3 m_EulerAngleVelocity{0.0f};  // degrees per second per unit of speed

    void Start() override;
    void Update() override;

  private:
    MissingOnce missing_;
};

void RegisterRotating(engine::TypeRegistry& registry);
