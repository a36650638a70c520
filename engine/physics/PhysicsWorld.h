#pragma once
// PhysicsWorld: the world system that runs physics: the records of its colliders (BodyRecords),
// the Bullet simulation (BulletBridge) and the trigger pairs (TriggerPairs).
//
// Each fixed step, in this order:
//   1. sync     colliders whose transform, shape, layer or body kind changed since the last step
//               are updated (a transform written by game code teleports the body); pending
//               MovePosition / MoveRotation / SetVelocity are applied. Only colliders that
//               changed are read.
//   2. step     the simulation advances by one fixed step (while some body is dynamic)
//   3. read     dynamic bodies write their pose back to their transforms
//   4. triggers the overlaps of every trigger are found exactly (touching shapes, not bounding
//               boxes) and compared with the last step's: first every exit, then every entry,
//               each pair in the order its colliders were added. A pair is delivered to every
//               enabled component of the first object (OnTriggerEnter/Exit(other)), then of the
//               second; a pair whose object was deactivated or collider removed earlier in the
//               same batch is skipped.
// A pair needs one trigger and two layers that collide; colliders of the same object never pair.
// Removing a collider (disable, deactivate, destroy) forgets its pairs, raising no exit.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsBody;

class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnFixedStep(World& world, float step) override;
    void OnShutdown(World& world) override;

    // Called by colliders as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Called as a collider's fields change, and as a rigidbody's do (for its object's colliders).
    static void Edited(PhysicsBody& body);
    void EditedObject(GameObject& object);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) const;
    glm::vec3 VelocityOf(const Rigidbody& body) const;
    std::size_t colliderCount() const;
    long long stepCount() const;

    // The physics system of a world, or nullptr (warning once per process) when it has none.
    static PhysicsWorld* Of(World& world);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Adds the physics system to a world (once; later calls return the one already there).
PhysicsWorld& InstallPhysics(World& world);

}  // namespace engine
