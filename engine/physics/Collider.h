#pragma once
// Collider: the shape an object takes part in physics with, solid or a trigger. Concrete shapes
// are BoxCollider, SphereCollider and CapsuleCollider; each is sized in the object's local space
// around `center` and scaled with the transform's lossy scale.
//
// An enabled collider of an active object is in the physics world; disabling it, deactivating or
// destroying its object takes it out at once, with no trigger exit. Changes to its fields (made
// through the setters, which tell the physics world), the object's layer and its transform reach
// the physics world at the start of the next step. In a world without the physics system a
// collider does nothing (one warning says so).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

struct PhysicsBody;
class PhysicsWorld;

// What a collider's shape is, in world units (scale applied), for the physics world to build.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere, capsule
    float height = 2.0f;          // capsule: whole height, end caps included
    int direction = 1;            // capsule axis: 0 = x, 1 = y, 2 = z
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The shape for this world scale.
    virtual ColliderShape Shape(const glm::vec3& scale) const = 0;
    // Its own size numbers (box: size; sphere: radius; capsule: radius, height and axis), which
    // the physics world compares after an edit to tell whether the shape must be built again.
    virtual glm::vec4 Dimensions() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Tells the physics world that a field changed, for its next step.
    void Edited();

  private:
    friend class PhysicsWorld;
    friend class BodyRecords;
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    PhysicsBody* body_ = nullptr;  // owned by the physics world while registered
};

class BoxCollider : public Collider {
  public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    ColliderShape Shape(const glm::vec3& scale) const override;
    glm::vec4 Dimensions() const override { return {size_, 0.0f}; }

  private:
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape Shape(const glm::vec3& scale) const override;
    glm::vec4 Dimensions() const override { return {radius_, 0.0f, 0.0f, 0.0f}; }

  private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }  // 0 = x, 1 = y, 2 = z
    void SetDirection(int direction);
    ColliderShape Shape(const glm::vec3& scale) const override;
    glm::vec4 Dimensions() const override {
        return {radius_, height_, static_cast<float>(direction_), 0.0f};
    }

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
