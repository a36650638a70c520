/*
 * Requests for velocity or pose are parked in the body for PhysicsWorld, a friend, to apply at its
 * next step; without that system, poses go straight to the transform.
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

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    // Lets a requested velocity of zero be told apart from no request.
    velocityPending_ = true;
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (world().GetSystem<PhysicsWorld>()) {
        // A second call before the step overwrites the first target; the two don't add up.
        movePosition_ = position;
    } else {
        transform().SetPosition(position);
    }
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    if (world().GetSystem<PhysicsWorld>()) {
        // Kept apart from the position, so either can be pending alone.
        moveRotation_ = rotation;
    } else {
        transform().SetRotation(rotation);
    }
}

}  // namespace engine
