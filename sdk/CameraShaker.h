#pragma once
// CameraShaker: put on the camera object; each frame, after the game has placed the camera, it
// adds the shared CameraShake's offsets to the camera's local pose. What the game or the scene
// set is the rest pose; once every shake has faded the camera is back on it exactly.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class CameraShaker : public engine::Component {
  public:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Restore();

    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    // The pose written last frame, to tell the game's own moves apart from the shake.
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    bool shaking_ = false;
};

void RegisterCameraShaker(engine::TypeRegistry& registry);
