/*
 * Enters and removes colliders from the physics world as they are enabled and disabled, and turns
 * their local sizes into world-unit shapes. Signs are dropped from sizes and scales, so a mirrored
 * object keeps a positive shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(world())) {
        physics->Add(*this);
    }
}

void Collider::OnDisable() {
    // Looked up directly, not through Of, so leaving a world without physics logs no warning.
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) {
        physics->Remove(*this);
    }
}

ColliderShape BoxCollider::Shape(const glm::vec3& scale) const {
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Box;
    geometry.halfExtents = glm::abs(size * scale) * 0.5f;
    return geometry;
}

ColliderShape SphereCollider::Shape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Sphere;
    geometry.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
    return geometry;
}

ColliderShape CapsuleCollider::Shape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // An axis outside 0..2 (a hand-edited scene) is taken as the default, upright.
    const int axis = direction >= 0 && direction <= 2 ? direction : 1;
    // The larger scale of the two other axes. Upright with scale (2, 1, 3), radius 0.5 becomes
    // 1.5, and height 2 is raised to 3.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Capsule;
    geometry.direction = axis;
    geometry.radius = std::fabs(radius) * across;
    // As with any capsule, a height below the diameter leaves a sphere.
    geometry.height = std::max(std::fabs(height) * s[axis], 2.0f * geometry.radius);
    return geometry;
}

}  // namespace engine
