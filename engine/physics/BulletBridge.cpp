#include "engine/physics/BulletBridge.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The pose Bullet reads for a kinematic body and writes for a dynamic one, kept as it is given
// (Bullet's default motion state multiplies every pose by an offset we never set).
struct PoseState : btMotionState {
    explicit PoseState(const btTransform& start) : pose(start) {}
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform& in) override { pose = in; }
    btTransform pose;
};

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

namespace {

// Bullet's own filter bits stop at 1 << 5; ours starts above them. The layer matrix is applied by
// the filter callbacks below, not by these bits.
constexpr int kBodyGroup = 1 << 6;
constexpr int kAllMask = -1;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

const PhysicsBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsBody*>(object->getUserPointer()) : nullptr;
}

const PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    return proxy ? BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(p0);
        const PhysicsBody* b = BodyOf(p1);
        return a && b && !a->trigger && !b->trigger &&
               (a->motion == PhysicsBody::Motion::Dynamic ||
                b->motion == PhysicsBody::Motion::Dynamic) &&
               a->owner != b->owner && !Physics::GetIgnoreLayerCollision(a->layer, b->layer);
    }
};

struct LayerRay : btCollisionWorld::ClosestRayResultCallback {
    LayerRay(const btVector3& from, const btVector3& to, int layerMask)
        : ClosestRayResultCallback(from, to), mask(static_cast<std::uint32_t>(layerMask)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* body = BodyOf(proxy);
        return body && ((mask >> body->layer) & 1u);
    }

    std::uint32_t mask;
};

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& geometry) {
    switch (geometry.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(geometry.radius);
        case ColliderShape::Kind::Capsule: {
            const float cylinder = std::max(0.0f, geometry.height - 2.0f * geometry.radius);
            if (geometry.direction == 0)
                return std::make_unique<btCapsuleShapeX>(geometry.radius, cylinder);
            if (geometry.direction == 2)
                return std::make_unique<btCapsuleShapeZ>(geometry.radius, cylinder);
            return std::make_unique<btCapsuleShape>(geometry.radius, cylinder);
        }
        case ColliderShape::Kind::Box:
            break;
    }
    // Bullet carves its collision margin out of the box, BoxMargin's size (trigger tests round
    // boxes the same way). Setting it again, even to the same size, would move the box's faces
    // by a rounding step.
    return std::make_unique<btBoxShape>(ToBt(geometry.halfExtents));
}

// Bullet's default pools hold 4096 contact manifolds and algorithms (megabytes touched at start);
// contacts exist here only for dynamic bodies, and Bullet allocates past a full pool.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

struct BulletBridge::World {
    // Declared in construction order; torn down in reverse.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;

    World() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bounding boxes of moved bodies are brought up to date before a step or a ray needs
        // them (Publish), not for every body at every step.
        dynamics.setForceUpdateAllAabbs(false);
    }
};

BulletBridge::BulletBridge()
    : world_(std::make_unique<World>()), gravity_(ToGlm(world_->dynamics.getGravity())) {}

BulletBridge::~BulletBridge() = default;

void BulletBridge::Build(PhysicsBody& b, BodyExtent& extent) {
    b.shape = MakeShape(b.geometry);
    b.motionState =
        std::make_unique<PoseState>(btTransform(ToBt(b.syncedRotation), ToBt(b.world.center)));
    float mass = 0.0f;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (b.motion == PhysicsBody::Motion::Dynamic) {
        mass = std::max(b.rigidbody->mass, 1.0e-3f);
        b.shape->calculateLocalInertia(mass, inertia);
        dynamic_.push_back(&b);
    }
    b.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(
        mass, b.motionState.get(), b.shape.get(), inertia));
    b.body->setUserPointer(&b);
    int flags = b.body->getCollisionFlags();
    if (b.motion == PhysicsBody::Motion::Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (b.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    b.body->setCollisionFlags(flags);
    world_->dynamics.addRigidBody(b.body.get(), kBodyGroup, kAllMask);
    extent.trigger = b.trigger;
    extent.Published();
    // Bullet adds a body with its bare bounding box; a refresh widens it by the contact
    // threshold, as a step does, and rays near a face need that.
    extent.stale = true;
}

void BulletBridge::Unbuild(PhysicsBody& b) {
    if (b.body) {
        world_->dynamics.removeRigidBody(b.body.get());
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            std::erase(dynamic_, &b);
        }
    }
    b.body.reset();
    b.motionState.reset();
    b.shape.reset();
}

void BulletBridge::Refilter(PhysicsBody& b) {
    world_->dynamics.removeRigidBody(b.body.get());
    world_->dynamics.addRigidBody(b.body.get(), kBodyGroup, kAllMask);
}

// Without a dynamic body Bullet only answers rays, which read the body's own pose: its motion
// state waits for the next real step (StartAtRest).
void BulletBridge::Publish(PhysicsBody& b, BodyExtent& extent) {
    btTransform& pose = b.body->getWorldTransform();
    pose.setRotation(ToBt(b.syncedRotation));
    pose.setOrigin(ToBt(b.world.center));
    if (!dynamic_.empty()) {
        b.motionState->pose = pose;
        b.body->setWorldTransform(pose);
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
        }
    }
    world_->dynamics.updateSingleAabb(b.body.get());
    extent.Published();
}

void BulletBridge::Drive(PhysicsBody& b, const glm::vec3& gravity, bool useGravity,
                         const glm::vec3* velocity) {
    b.body->setGravity(useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    if (velocity) {
        b.body->setLinearVelocity(ToBt(*velocity));
        b.body->activate(true);
    }
}

void BulletBridge::StartAtRest(PhysicsBody& b) {
    if (b.motion == PhysicsBody::Motion::Kinematic) {
        const btTransform pose = b.body->getWorldTransform();
        b.motionState->pose = pose;
        b.body->setInterpolationWorldTransform(pose);
    }
}

void BulletBridge::SetGravity(const glm::vec3& gravity) {
    // Bullet hands it to every moving body: only when it changed.
    if (gravity != gravity_) {
        gravity_ = gravity;
        world_->dynamics.setGravity(ToBt(gravity));
    }
}

void BulletBridge::StepSimulation(float step) {
    world_->dynamics.stepSimulation(step, 1, step);
}

void BulletBridge::PoseOf(const PhysicsBody& b, glm::vec3& center, glm::quat& rotation) const {
    const btTransform& pose = b.body->getWorldTransform();
    center = ToGlm(pose.getOrigin());
    rotation = ToGlm(pose.getRotation());
}

glm::vec3 BulletBridge::VelocityOf(const PhysicsBody& b) const {
    return ToGlm(b.body->getLinearVelocity());
}

bool BulletBridge::Raycast(const glm::vec3& from, const glm::vec3& to, int layerMask,
                           BulletHit& hit) const {
    LayerRay result(ToBt(from), ToBt(to), layerMask);
    world_->dynamics.rayTest(ToBt(from), ToBt(to), result);
    const PhysicsBody* body = BodyOf(result.m_collisionObject);
    if (!result.hasHit() || !body) {
        return false;
    }
    hit.body = body;
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = ToGlm(result.m_hitNormalWorld);
    hit.fraction = result.m_closestHitFraction;
    return true;
}

}  // namespace engine
