#pragma once
// The drag on the ground that the hole (PlayerMovment) and the stand-alone swipe controller
// (SwipeVersiontwo) share; they differ only in how fast the object follows the finger.
//
// A ray from `camera` through the pointer is cast against `groundLayer` (a layer mask), up to
// 100 units. When it meets ground: a press stores `offset` from the ground point to `position`
// and starts the drag; a release ends it; otherwise, while dragging, the position closes the
// fraction `follow` (clamped to 0..1; 1 lands exactly) of the gap to ground point + offset. Then
// z is kept within [-5, 5]. A ray that meets no ground changes nothing, clamp included, and
// there is no new position.
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

struct GroundDrag {
    glm::vec3& offset;  // from the ground point under the finger to the object
    bool& dragging;

    static constexpr float kSideLimit = 5.0f;
    static constexpr float kRayLength = 100.0f;

    // The dragged position for this frame's pointer, or nothing when it is over no ground.
    std::optional<glm::vec3> Follow(const engine::Camera& camera, int groundLayer,
                                    glm::vec3 position, float follow);
};
