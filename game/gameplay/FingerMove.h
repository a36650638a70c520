#pragma once
// FingerMove: a finger marker for a rigid body. While the pointer is held it shows `Cube` and
// writes the pointer's world point (the main camera's screen-to-world point at depth 0) into
// `Cordonate` as "(x, y, z)" with one decimal each, exact ties rounded away from zero. At the
// press it stores the gap to the body on x and z and moves the body to its own x and z at height
// 0; later held frames leave the body alone. At the release it stops the body and hides `Cube`.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/framework/SceneRef.h"

namespace engine {
class TypeRegistry;
}

class FingerMove : public engine::Component {
  public:
    float deltaX = 0.0f;
    float deltaZ = 0.0f;
    engine::Ref<engine::GameObject> Cube;
    SceneRef<engine::Rigidbody> rb{"rb"};
    engine::Ref<engine::Text> Cordonate;

    void Awake() override;
    void Update() override;

    // "(1.5, 0.0, -2.3)".
    static std::string Coordinates(const glm::vec3& p);

  private:
    void Held();
    void Released();

    MissingOnce missing_;
};

void RegisterFingerMove(engine::TypeRegistry& registry);
