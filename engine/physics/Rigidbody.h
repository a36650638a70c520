#pragma once
// Rigidbody: makes the colliders of its object move under physics (dynamic) or by game code only
// (kinematic). Without one, colliders are static: they still follow their transform when game
// code moves it.
//
// A dynamic body is driven by its object's first enabled solid collider (or first collider), and
// its pose is written back to the transform after every step; further colliders of the object
// follow the transform. Changing the kind (SetKinematic), useGravity or the moves and velocity
// takes effect at the next step; the mass is read when the body is built.
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody : public Component {
  public:
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity = true;
    float mass = 1.0f;

    // Linear velocity in world units per second. A kinematic body reports what was set.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);

    // Moves the body to a world pose at the next step (outside a physics world: at once).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    // A body comes or goes with its rigidbody: the object's colliders are looked at again.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    // Tells the physics world to sync the object's colliders at the next step.
    void Edited();

    bool isKinematic_ = false;
    glm::vec3 velocity_{0.0f};
    bool velocityPending_ = false;
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
};

}  // namespace engine
