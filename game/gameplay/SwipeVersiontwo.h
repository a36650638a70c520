#pragma once
// SwipeVersiontwo: a drag controller that needs no level around it. Every frame it logs
// "HandleInput" and drags the object on the ground (GroundDrag: the ray from `mainCamera`
// against `groundLayer`, the offset, the side clamp), closing a fifth of the gap to the finger
// each frame. No forward advance, no control check.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "game/framework/SceneRef.h"

namespace engine {
class TypeRegistry;
}

class SwipeVersiontwo : public engine::Component {
  public:
    static constexpr float kFollow = 0.2f;

    SceneRef<engine::Camera> mainCamera{"mainCamera"};
    int groundLayer = 0;  // layer mask
    glm::vec3 playerOffset{0.0f};
    bool isTurning = false;

    void Update() override;

  private:
    void HandleInput();

    MissingOnce missing_;
};

void RegisterSwipeVersiontwo(engine::TypeRegistry& registry);
