/*
 * Setters record a request in the body's own fields, then have the physics world look at the
 * object's colliders again. When the world has no physics system, a move goes straight to the
 * transform and velocity() returns the last value set.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 Rigidbody::velocity() const {
    const PhysicsWorld* physics = world().GetSystem<PhysicsWorld>();
    return physics ? physics->VelocityOf(*this) : velocity_;
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    Edited();
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    // Zero is a velocity like any other, so a flag, not the value, marks a request as waiting.
    velocityPending_ = true;
    Edited();
}

void Rigidbody::OnEnable() {
    Edited();
}

void Rigidbody::OnDisable() {
    Edited();
}

void Rigidbody::Edited() {
    if (PhysicsWorld* physics = world().GetSystem<PhysicsWorld>()) {
        physics->EditedObject(gameObject());
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (world().GetSystem<PhysicsWorld>()) {
        // Overwrites a target still waiting: of two moves before a step, the last wins.
        movePosition_ = position;
        Edited();
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (world().GetSystem<PhysicsWorld>()) {
        moveRotation_ = rotation;
        Edited();
    } else {
        transform().SetRotation(rotation);
    }
}

}  // namespace engine
