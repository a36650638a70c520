/*
 * Drags a position along the ground under the pointer. Follow casts a ray each call, starts or
 * ends the drag, and returns the new position, or nothing when the ray misses.
 */
#include "game/gameplay/GroundDrag.h"

#include <algorithm>

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/Motion.h"

std::optional<glm::vec3> GroundDrag::Follow(const engine::Camera& camera, int groundLayer,
                                            glm::vec3 position, float follow) {
    const engine::Ray ray = camera.ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength, groundLayer)) {
        return std::nullopt;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging = true;
        // Keeps the grab point: position x 1 and hit x 4 store -3, so a later hit at 6 aims for 3.
        offset = position - hit.point;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        dragging = false;
    } else if (dragging) {
        position = Lerp(position, hit.point + offset, follow);
    }
    // Applies on every hit, dragging or not.
    position.z = std::clamp(position.z, -kSideLimit, kSideLimit);
    return position;
}
