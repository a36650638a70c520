/*
 * Colliders enter the physics world when enabled and leave it when disabled. In between, each
 * setter stores its value and marks the body, so the change waits for the next step's sync. The
 * Shape methods turn local sizes into world units, taking scale by magnitude so that mirrored
 * objects keep positive sizes.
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
    // Looked up without Of, so a collider leaving a world that has no physics logs no warning.
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) {
        physics->Remove(*this);
    }
}

void Collider::Edited() {
    // Without a body there is nothing to mark: Add reads the current values when it builds one.
    if (body_) {
        PhysicsWorld::Edited(*body_);
    }
}

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    Edited();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Edited();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    Edited();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Edited();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Edited();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Edited();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = direction;
    Edited();
}

ColliderShape BoxCollider::Shape(const glm::vec3& scale) const {
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Box;
    geometry.halfExtents = glm::abs(size_ * scale) * 0.5f;
    return geometry;
}

ColliderShape SphereCollider::Shape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Sphere;
    // The largest scale wins, since a sphere cannot stretch: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    geometry.radius = std::fabs(radius_) * std::max({s.x, s.y, s.z});
    return geometry;
}

ColliderShape CapsuleCollider::Shape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // An axis outside 0..2 (a hand-edited scene) is taken as the default, upright.
    const int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    // The wider of the two cross axes sets the radius. Upright, with radius 0.5, height 2 and
    // scale (4, 1, 1), the radius is 2 and the height rises from 2 to 4.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    ColliderShape geometry;
    geometry.kind = ColliderShape::Kind::Capsule;
    geometry.direction = axis;
    geometry.radius = std::fabs(radius_) * across;
    // As with any capsule, a height below the diameter leaves a sphere.
    geometry.height = std::max(std::fabs(height_) * s[axis], 2.0f * geometry.radius);
    return geometry;
}

}  // namespace engine
