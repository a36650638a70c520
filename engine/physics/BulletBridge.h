#pragma once
// BulletBridge: the one owner of the Bullet simulation (configuration, dispatcher, broadphase,
// solver and dynamics world, torn down in reverse) and of each body's Bullet side. Bullet
// appears in BulletBridge.cpp only.
//
// Bullet computes contacts only where a response can follow: solid pairs with a dynamic body,
// on layers that collide (a broadphase filter refuses the rest); it is stepped only while some
// body is dynamic. Trigger pairs are the physics world's own (TriggerPairs.h). A moved body's
// pose and bounding box are handed over when something needs them (Publish): before a step,
// or before a ray near it.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsBody.h"

namespace engine {

struct BulletHit {
    const PhysicsBody* body = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float fraction = 0.0f;  // of the way from the ray's start to its end
};

class BulletBridge {
  public:
    BulletBridge();
    ~BulletBridge();

    // Builds the body's Bullet side from its record (shape, kind, trigger flag, synced pose).
    void Build(PhysicsBody& body, BodyExtent& extent);
    void Unbuild(PhysicsBody& body);
    // Makes the broadphase filter the body's pairs again (its layer or the matrix changed).
    void Refilter(PhysicsBody& body);
    // Hands the body's synced pose and its bounding box to Bullet.
    void Publish(PhysicsBody& body, BodyExtent& extent);
    // Gravity and a pending velocity of a dynamic body.
    void Drive(PhysicsBody& body, const glm::vec3& gravity, bool useGravity,
               const glm::vec3* velocity);

    // The world's gravity, given to bodies as they are added (and before Drive each step).
    void SetGravity(const glm::vec3& gravity);
    int dynamicBodies() const { return static_cast<int>(dynamic_.size()); }
    const std::vector<PhysicsBody*>& dynamic() const { return dynamic_; }
    // One step of the simulation. Before the first after steps without one, kinematic bodies
    // start it where they are, at rest (their motion states were not kept meanwhile).
    template <class Bodies>
    void Step(float step, const Bodies& bodies) {
        if (!stepping_) {
            stepping_ = true;
            for (const auto& body : bodies) {
                StartAtRest(*body);
            }
        }
        StepSimulation(step);
    }
    // Steps without a dynamic body were not Bullet's: the next Bullet step starts afresh.
    void Paused() { stepping_ = false; }
    // A dynamic body's pose after the step: its shape's centre and rotation.
    void PoseOf(const PhysicsBody& body, glm::vec3& center, glm::quat& rotation) const;
    glm::vec3 VelocityOf(const PhysicsBody& body) const;

    bool Raycast(const glm::vec3& from, const glm::vec3& to, int layerMask, BulletHit& hit) const;

  private:
    struct World;
    void StartAtRest(PhysicsBody& body);
    void StepSimulation(float step);

    std::unique_ptr<World> world_;
    glm::vec3 gravity_;
    std::vector<PhysicsBody*> dynamic_;  // in the order they were built
    bool stepping_ = false;              // the last step was Bullet's: motion states are current
};

}  // namespace engine
