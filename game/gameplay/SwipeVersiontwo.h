#pragma once
// SwipeVersiontwo: a drag controller that needs no level around it. Every frame it logs
// "HandleInput", casts a ray from `mainCamera` through the pointer against `groundLayer` (up to
// 100 units) and, when it meets ground: a press stores the offset from the ground point and
// starts the drag; a release ends it; otherwise, while dragging, the object closes a fifth of the
// gap to ground point + offset. Then z is kept within [-5, 5]. A ray that meets no ground leaves
// the object alone, clamp included. No forward advance, no control check.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "game/gameplay/SceneRefCheck.h"

namespace engine {
class TypeRegistry;
}

class SwipeVersiontwo : public engine::Component {
  public:
    static constexpr float kFollow = 0.2f;
    static constexpr float kSideLimit = 5.0f;
    static constexpr float kGroundRayLength = 100.0f;

    engine::Ref<engine::Camera> mainCamera;
    int groundLayer = 0;  // layer mask
    glm::vec3 playerOffset{0.0f};
    bool isTurning = false;

    void Update() override;

  private:
    void HandleInput();

    SceneRefCheck refs_;
};

void RegisterSwipeVersiontwo(engine::TypeRegistry& registry);
