#pragma once
// PhysicsWorld: the world system that owns the physics simulation (one owner for the dynamics
// world, dispatcher, broadphase, solver and shapes, torn down in reverse order).
//
// Each fixed step, in this order:
//   1. sync     colliders whose transform, shape, layer or body kind changed since the last step
//               are updated (a transform written by game code teleports the body); pending
//               MovePosition / MoveRotation / SetVelocity are applied
//   2. step     the simulation advances by one fixed step
//   3. read     dynamic bodies write their pose back to their transforms
//   4. triggers the overlaps of every trigger are found exactly (touching shapes, not bounding
//               boxes) and compared with the last step's: first every exit, then every entry,
//               each pair in the order its colliders were added. A pair is delivered to every
//               enabled component of the first object (OnTriggerEnter/Exit(other)), then of the
//               second; a pair whose object was deactivated or collider removed earlier in the
//               same batch is skipped.
// A pair needs one trigger and two layers that collide; colliders of the same object never pair.
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public WorldSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnFixedStep(World& world, float step) override;
    void OnShutdown(World& world) override;

    // Called by colliders as they are enabled and disabled.
    void Add(Collider& collider);
    void Remove(Collider& collider);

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
