#pragma once
// ChaseCamera: keeps its object level with the ball along the track. After every frame's updates
// it moves to (target x + offset x, offset y, offset z), so the camera travels with the ball and
// a finger held still on the screen keeps pointing at the same spot ahead of it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class ChaseCamera : public engine::Component {
  public:
    engine::Ref<engine::Transform> target;
    glm::vec3 offset{0.0f};

    void Awake() override { Follow(); }
    void LateUpdate() override { Follow(); }

  private:
    void Follow();
};
