#pragma once
// PhysicsBody: one collider's record in the physics world, and BodyExtent, where it is.
//
// The record holds what the last sync read from the collider, its object and its rigidbody
// (so an edit can be told from no change), the shape where it is for the trigger tests, and
// its Bullet side (built and torn down by BulletBridge). The record watches its object
// (ObjectWatch): a sync reads only the records whose object moved or was edited since.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ObjectWatch.h"
#include "engine/physics/Overlap.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
struct PoseState;

struct PhysicsBody : ObjectWatch {
    PhysicsBody();
    ~PhysicsBody();

    enum class Motion { Static, Kinematic, Dynamic };

    Collider* collider = nullptr;
    GameObject* owner = nullptr;
    Rigidbody* rigidbody = nullptr;  // the owner's, as of componentsVersion
    unsigned componentsVersion = ~0u;
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;          // as of the last sync: layer changes apply at the next step
    std::size_t index = 0;  // in the records' bodies and extents
    // In the records' list of bodies Bullet has not seen moved, or kNotStale.
    static constexpr std::size_t kNotStale = ~std::size_t{0};
    std::size_t staleSlot = kNotStale;
    // Where the grid keeps it (BodyGrid.h): a cell, or with the wide bodies, and its slot there.
    static constexpr std::int64_t kWide = INT64_MIN;
    bool gridded = false;
    std::int64_t cell = kWide;
    std::size_t cellSlot = 0;
    glm::vec2 cellCorner{0.0f};      // the cell's lowest x and z
    glm::vec4 dimensions{0.0f};      // the collider's, as of the last sync
    glm::vec3 syncedPosition{0.0f};  // the object's world pose as last written to or read from
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedCenter{0.0f};
    bool centered = true;  // syncedCenter is the object's origin, to the bit
    glm::vec3 syncedScale{1.0f};
    glm::vec3 reach{0.0f};  // half the size of its world-aligned bounding box, for that rotation
    WorldShape world;       // the shape where it is now, for trigger tests
    ColliderShape geometry;
    std::uint64_t serial = 0;  // order of addition: fixes the order trigger pairs are delivered
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<PoseState> motionState;
    std::unique_ptr<btRigidBody> body;
};

// Where a body is, kept apart from the rest of it in one array, so the passes over many bodies
// (trigger tests, bringing Bullet up to date) read a few bytes of each.
struct BodyExtent {
    glm::vec3 lowest{0.0f};  // the world-aligned bounding box of its shape now
    glm::vec3 highest{0.0f};
    // That box for the pose Bullet has: while stale, a ray that meets neither box cannot meet
    // the body in Bullet's world either.
    glm::vec3 publishedLowest{0.0f};
    glm::vec3 publishedHighest{0.0f};
    bool trigger = false;
    bool stale = false;  // moved since its pose and bounding box were handed to Bullet

    // Bullet has the body where its box is now.
    void Published() {
        stale = false;
        publishedLowest = lowest;
        publishedHighest = highest;
    }
};

// Whether two boxes share interior points (boxes that only touch do not pair).
inline bool BoundsMeet(const BodyExtent& a, const BodyExtent& b) {
    return a.lowest.x < b.highest.x && b.lowest.x < a.highest.x && a.lowest.y < b.highest.y &&
           b.lowest.y < a.highest.y && a.lowest.z < b.highest.z && b.lowest.z < a.highest.z;
}

}  // namespace engine
