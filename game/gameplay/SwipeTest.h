#pragma once
// SwipeTest: moves its object one unit per swipe that `swipeControls` reports (left -x, right +x,
// up +z, down -z), approaching the target at `speed` units per second, and logs "tap" on a tap.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneRef.h"
#include "game/gameplay/Swipe.h"

namespace engine {
class TypeRegistry;
}

class SwipeTest : public engine::Component {
  public:
    SceneRef<Swipe> swipeControls{"swipeControls"};
    glm::vec3 desiredPosition{0.0f};
    float speed = 0.0f;

    void Update() override;

  private:
    MissingOnce missing_;
};

void RegisterSwipeTest(engine::TypeRegistry& registry);
