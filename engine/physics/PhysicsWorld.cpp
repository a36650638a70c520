#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Overlap.h"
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

// One collider's presence in the simulation.
struct PhysicsBody {
    enum class Motion { Static, Kinematic, Dynamic };

    // What every step reads comes first, so it spans few cache lines.
    Collider* collider = nullptr;
    GameObject* owner = nullptr;
    Rigidbody* rigidbody = nullptr;  // the owner's, as of componentsVersion
    unsigned componentsVersion = ~0u;
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;          // as of the last sync: layer changes apply at the next step
    std::size_t index = 0;  // in the physics world's bodies and extents
    unsigned long long transformVersion = 0;  // of the transform when its pose was last read
    glm::vec4 dimensions{0.0f};               // the collider's, as of the last sync
    glm::vec3 syncedPosition{0.0f};  // the object's world pose as last written to or read from
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedCenter{0.0f};
    glm::vec3 syncedScale{1.0f};
    glm::vec3 reach{0.0f};  // half the size of its world-aligned bounding box, for that rotation
    WorldShape world;       // the shape where it is now, for trigger tests
    ColliderShape geometry;
    std::uint64_t serial = 0;  // order of addition: fixes the order trigger pairs are delivered
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<PoseState> motionState;
    std::unique_ptr<btRigidBody> body;
};

// Where a body is, kept apart from the rest of it in one array, so the passes over every body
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

namespace {

// Bullet's own filter bits stop at 1 << 5; ours starts above them. The layer matrix is applied by
// the filter callbacks below, not by these bits.
constexpr int kBodyGroup = 1 << 6;
constexpr int kAllMask = -1;
// Rays longer than this lose all precision in single-precision floats.
constexpr float kMaxRayLength = 1.0e5f;
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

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

// Whether two values are the same to the bit: an edit is noticed, and a NaN is not taken for a
// change at every step.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

PhysicsBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    return proxy ? BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

bool CanPair(const PhysicsBody& a, const PhysicsBody& b) {
    return a.owner != b.owner && !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

bool Solid(const PhysicsBody& b) {
    return !b.trigger;
}

// Bullet computes contacts only where a response can follow: solid pairs with a dynamic body,
// on layers that collide. Trigger pairs are found by the physics world itself (Overlap.h).
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(p0);
        const PhysicsBody* b = BodyOf(p1);
        return a && b && Solid(*a) && Solid(*b) &&
               (a->motion == PhysicsBody::Motion::Dynamic ||
                b->motion == PhysicsBody::Motion::Dynamic) &&
               CanPair(*a, *b);
    }
};

bool BoundsMeet(const BodyExtent& a, const BodyExtent& b) {
    return a.lowest.x < b.highest.x && b.lowest.x < a.highest.x && a.lowest.y < b.highest.y &&
           b.lowest.y < a.highest.y && a.lowest.z < b.highest.z && b.lowest.z < a.highest.z;
}

bool BoxesMeet(const glm::vec3& lowA, const glm::vec3& highA, const glm::vec3& lowB,
               const glm::vec3& highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y &&
           lowA.z <= highB.z && lowB.z <= highA.z;
}

// Two colliders touching, keyed by their serials (lower first): the order pairs are delivered.
struct Touch {
    PairKey key;
    Ref<Collider> first;
    Ref<Collider> second;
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
    auto box = std::make_unique<btBoxShape>(ToBt(geometry.halfExtents));
    return box;
}

struct Warnings {
    bool missing = false;
};

bool& WarnedMissing() {
    return ProcessState::Get<Warnings>().missing;
}

}  // namespace

// Bullet's default pools hold 4096 contact manifolds and algorithms (megabytes touched at start);
// contacts exist here only for dynamic bodies, and Bullet allocates past a full pool.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

struct PhysicsWorld::Impl {
    // Declared in construction order; ~Impl tears them down in reverse.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in order of addition
    std::vector<BodyExtent> extents;                   // of bodies, by index
    std::vector<Touch> touching;                       // by key
    std::vector<Touch> found;                          // this step's, by key
    int dynamicBodies = 0;
    bool bulletStepping = false;  // the last step was Bullet's: motion states are current
    std::uint64_t nextSerial = 1;
    unsigned matrixVersion = Physics::matrixVersion();
    long long steps = 0;
    bool shutDown = false;

    Impl() {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bounding boxes of moved bodies are brought up to date before a step or a ray needs
        // them (RefreshBroadphase), not for every body at every step.
        dynamics.setForceUpdateAllAabbs(false);
    }
    ~Impl() { Clear(); }

    void Clear() {
        for (auto& body : bodies) {
            Unbuild(*body);
            body->collider->body_ = nullptr;
        }
        bodies.clear();
        extents.clear();
        touching.clear();
    }

    static Rigidbody* RigidbodyOf(PhysicsBody& b) {
        const unsigned version = b.owner->componentsVersion();
        if (version != b.componentsVersion) {
            b.rigidbody = b.owner->GetComponent<Rigidbody>();
            b.componentsVersion = version;
        }
        return b.rigidbody;
    }

    static PhysicsBody::Motion MotionOf(PhysicsBody& b) {
        const Rigidbody* rigidbody = RigidbodyOf(b);
        if (!rigidbody) {
            return PhysicsBody::Motion::Static;
        }
        if (rigidbody->isKinematic) {
            return PhysicsBody::Motion::Kinematic;
        }
        return DriverOf(*b.owner) == b.collider ? PhysicsBody::Motion::Dynamic
                                                : PhysicsBody::Motion::Kinematic;
    }

    // The collider that carries a dynamic object's mass: its first solid one, else its first.
    static const Collider* DriverOf(const GameObject& object) {
        const Collider* first = nullptr;
        for (const auto& component : object.components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !collider->body_) {
                continue;
            }
            if (!collider->isTrigger) {
                return collider;
            }
            first = first ? first : collider;
        }
        return first;
    }

    // Where the collider's shape is: its centre in the object's space, carried to the world.
    // The numbers are those of the object's own matrix applied to the centre, to the last bit
    // (a ray that grazes a collider's edge must meet it as it always did); a collider at its
    // object's origin reads them without building that matrix.
    static glm::vec3 ShapeCenterOf(const PhysicsBody& b) {
        const Transform& t = b.owner->transform();
        if (b.syncedCenter != glm::vec3(0.0f)) {
            return t.TransformPoint(b.syncedCenter);
        }
        if (!t.parent()) {
            return t.localPosition();
        }
        // Column 3 of parent * local, summed in the order the matrix product sums it.
        const glm::mat4& m = t.parent()->localToWorldMatrix();
        const glm::vec3& p = t.localPosition();
        return glm::vec3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
    }

    // The trigger-test shape at a pose; `turned` false when only the place changed.
    void Place(PhysicsBody& b, const glm::vec3& center, const glm::quat& rotation,
               bool turned = true) {
        b.world.center = center;
        if (turned) {
            b.world.geometry = b.geometry;
            b.world.axes = glm::mat3_cast(rotation);
            b.reach = BoundingHalfExtents(b.world);
        }
        BodyExtent& e = extents[b.index];
        e.lowest = center - b.reach;
        e.highest = center + b.reach;
    }

    btTransform PoseOf(PhysicsBody& b) {
        const glm::vec3 center = ShapeCenterOf(b);
        Place(b, center, b.syncedRotation);
        return btTransform(ToBt(b.syncedRotation), ToBt(center));
    }

    // Moves a body to its synced pose in the trigger tests; Bullet is told when a step or a ray
    // needs it (Publish).
    void Move(PhysicsBody& b, const glm::vec3& center, bool turned) {
        extents[b.index].stale = true;
        Place(b, center, b.syncedRotation, turned);
    }

    // Hands a moved body's pose and bounding box to Bullet. Without a dynamic body Bullet only
    // answers rays, which read the body's own pose: its motion state waits for the next real
    // step (BeginBulletSteps).
    void Publish(PhysicsBody& b) {
        btTransform& pose = b.body->getWorldTransform();
        pose.setRotation(ToBt(b.syncedRotation));
        pose.setOrigin(ToBt(b.world.center));
        if (dynamicBodies > 0) {
            b.motionState->pose = pose;
            b.body->setWorldTransform(pose);
            if (b.motion == PhysicsBody::Motion::Dynamic) {
                b.body->setInterpolationWorldTransform(pose);
                b.body->activate(true);
            }
        }
        dynamics.updateSingleAabb(b.body.get());
        extents[b.index].Published();
    }

    // Before the first Bullet step after steps without one: kinematic bodies start it where
    // they are, at rest (their motion states were not kept while nothing could meet them).
    void BeginBulletSteps() {
        if (bulletStepping) {
            return;
        }
        bulletStepping = true;
        for (auto& b : bodies) {
            if (b->motion == PhysicsBody::Motion::Kinematic) {
                const btTransform pose = b->body->getWorldTransform();
                b->motionState->pose = pose;
                b->body->setInterpolationWorldTransform(pose);
            }
        }
    }

    void ReadPose(PhysicsBody& b) {
        const Transform& t = b.owner->transform();
        b.syncedPosition = t.position();
        b.syncedRotation = t.rotation();
        b.syncedScale = t.lossyScale();
        b.transformVersion = t.version();
    }

    void Build(PhysicsBody& b) {
        ReadPose(b);
        b.syncedCenter = b.collider->center;
        b.layer = b.owner->layer();
        b.trigger = b.collider->isTrigger;
        b.dimensions = b.collider->Dimensions();
        b.geometry = b.collider->Shape(b.syncedScale);
        b.motion = MotionOf(b);
        b.shape = MakeShape(b.geometry);
        b.motionState = std::make_unique<PoseState>(PoseOf(b));

        float mass = 0.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            mass = std::max(b.rigidbody->mass, 1.0e-3f);
            b.shape->calculateLocalInertia(mass, inertia);
            ++dynamicBodies;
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
        dynamics.addRigidBody(b.body.get(), kBodyGroup, kAllMask);
        BodyExtent& e = extents[b.index];
        e.trigger = b.trigger;
        e.Published();
        // Bullet adds a body with its bare bounding box; a refresh widens it by the contact
        // threshold, as a step does, and rays near a face need that.
        e.stale = true;
    }

    void Unbuild(PhysicsBody& b) {
        if (b.body) {
            dynamics.removeRigidBody(b.body.get());
            if (b.motion == PhysicsBody::Motion::Dynamic) {
                --dynamicBodies;
            }
        }
        b.body.reset();
        b.motionState.reset();
        b.shape.reset();
    }

    // Re-adding makes the broadphase filter the body's pairs again.
    void Refilter(PhysicsBody& b) {
        dynamics.removeRigidBody(b.body.get());
        dynamics.addRigidBody(b.body.get(), kBodyGroup, kAllMask);
    }

    static void ApplyMoves(Rigidbody& rigidbody) {
        if (rigidbody.movePosition_) {
            rigidbody.transform().SetPosition(*rigidbody.movePosition_);
            rigidbody.movePosition_.reset();
        }
        if (rigidbody.moveRotation_) {
            rigidbody.transform().SetRotation(*rigidbody.moveRotation_);
            rigidbody.moveRotation_.reset();
        }
    }

    // Whether the body must be built again: its shape, motion or trigger flag changed. The
    // shape is built again only when its numbers or the object's scale moved.
    bool Reshaped(PhysicsBody& b, bool moved) {
        const glm::vec4 dimensions = b.collider->Dimensions();
        const glm::vec3 scale = moved ? b.owner->transform().lossyScale() : b.syncedScale;
        if (!SameBits(dimensions, b.dimensions) || !SameBits(scale, b.syncedScale)) {
            b.dimensions = dimensions;
            b.syncedScale = scale;
            if (!(b.geometry == b.collider->Shape(b.syncedScale))) {
                return true;
            }
        }
        return b.motion != MotionOf(b) || b.trigger != b.collider->isTrigger;
    }

    // Reads a moved transform (or a moved collider centre) into the body's pose.
    void Follow(PhysicsBody& b) {
        const Transform& t = b.owner->transform();
        const glm::vec3& center = b.collider->center;
        b.transformVersion = t.version();
        const glm::vec3 position = t.position();
        const glm::quat rotation = t.rotation();
        const bool turned = !SameBits(rotation, b.syncedRotation);
        if (turned || !SameBits(position, b.syncedPosition) || !SameBits(center, b.syncedCenter)) {
            b.syncedPosition = position;
            b.syncedRotation = rotation;
            b.syncedCenter = center;
            // A collider at the origin of an unparented object is where the object is.
            const bool atOrigin = center == glm::vec3(0.0f) && !t.parent();
            Move(b, atOrigin ? position : ShapeCenterOf(b), turned);
        }
    }

    void Sync(PhysicsBody& b, bool refilterAll) {
        Rigidbody* rigidbody = RigidbodyOf(b);
        if (rigidbody) {
            ApplyMoves(*rigidbody);
        }
        const bool moved = b.owner->transform().version() != b.transformVersion;
        if (Reshaped(b, moved)) {
            Unbuild(b);
            Build(b);
        } else if (refilterAll || b.layer != b.owner->layer()) {
            b.layer = b.owner->layer();
            Refilter(b);
        }
        if (moved || !SameBits(b.collider->center, b.syncedCenter)) {
            Follow(b);
        }
        if (!rigidbody) {
            return;
        }
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            b.body->setGravity(rigidbody->useGravity ? ToBt(Physics::gravity())
                                                     : btVector3(0, 0, 0));
            if (rigidbody->velocityPending_) {
                b.body->setLinearVelocity(ToBt(rigidbody->velocity_));
                b.body->activate(true);
            }
        }
        rigidbody->velocityPending_ = false;
    }

    // Every body synced, in order. With thousands of bodies what a sync reads (the body, its
    // collider, rigidbody, object and transform) is out of the caches: it is asked for some
    // bodies ahead, the body's own record first, so the reads overlap instead of waiting in turn.
    void SyncAll(bool refilterAll) {
        constexpr std::size_t kRecordAhead = 16;
        constexpr std::size_t kPartsAhead = 8;
        const std::size_t count = bodies.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + kRecordAhead < count) {
                __builtin_prefetch(bodies[i + kRecordAhead].get());
            }
            if (i + kPartsAhead < count) {
                const PhysicsBody& ahead = *bodies[i + kPartsAhead];
                __builtin_prefetch(ahead.collider);
                __builtin_prefetch(ahead.owner);
                __builtin_prefetch(&ahead.owner->transform());
                __builtin_prefetch(ahead.rigidbody);
            }
            Sync(*bodies[i], refilterAll);
        }
    }

    // Hands Bullet the moved bodies that a step or a ray in the box given (all of them by
    // default) could meet.
    void RefreshBroadphase(const glm::vec3& lowest = glm::vec3(-INFINITY),
                           const glm::vec3& highest = glm::vec3(INFINITY)) {
        const BodyExtent* const all = extents.data();  // Publish changes no entry's place
        const std::size_t count = extents.size();
        for (std::size_t i = 0; i < count; ++i) {
            const BodyExtent& e = all[i];
            if (e.stale && (BoxesMeet(e.lowest, e.highest, lowest, highest) ||
                            BoxesMeet(e.publishedLowest, e.publishedHighest, lowest, highest))) {
                Publish(*bodies[i]);
            }
        }
    }

    void ReadBack(PhysicsBody& b) {
        if (b.motion != PhysicsBody::Motion::Dynamic) {
            return;
        }
        Transform& t = b.owner->transform();
        const btTransform& pose = b.body->getWorldTransform();
        const glm::quat rotation = ToGlm(pose.getRotation());
        t.SetRotation(rotation);
        t.SetPosition(ToGlm(pose.getOrigin()) - rotation * (b.collider->center * t.lossyScale()));
        ReadPose(b);
        Place(b, ToGlm(pose.getOrigin()), rotation);
        extents[b.index].Published();
    }

    // The pairs of trigger i whose shapes overlap now, added to `found`; a pair of triggers is
    // added by the first of the two.
    void TouchesOf(std::size_t i) {
        const BodyExtent reach = extents[i];  // copies the loop can keep in registers
        const BodyExtent* const all = extents.data();
        const std::size_t count = extents.size();
        for (std::size_t j = 0; j < count; ++j) {
            const BodyExtent& e = all[j];
            if (!BoundsMeet(reach, e) || j == i || (e.trigger && j < i)) {
                continue;
            }
            const PhysicsBody& trigger = *bodies[i];
            const PhysicsBody& other = *bodies[j];
            if (!CanPair(trigger, other) || !Overlaps(trigger.world, other.world)) {
                continue;
            }
            const PhysicsBody& first = trigger.serial < other.serial ? trigger : other;
            const PhysicsBody& second = &first == &trigger ? other : trigger;
            found.push_back({PairKey{first.serial, second.serial}, Ref<Collider>(first.collider),
                             Ref<Collider>(second.collider)});
        }
    }

    // Every pair with a trigger whose shapes overlap now, by key. Each trigger is tested against
    // every body whose bounding box meets its own; a pair of triggers once.
    void FindTouching() {
        found.clear();
        const std::size_t count = extents.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (extents[i].trigger) {
                TouchesOf(i);
            }
        }
        std::ranges::sort(found, {}, &Touch::key);
    }
};

namespace {

// Calls `missing` for every touch of `a` whose key is not in `b`, in key order (both are sorted).
template <class F>
void ForEachMissing(const std::vector<Touch>& a, const std::vector<Touch>& b, F&& missing) {
    auto j = b.begin();
    for (const Touch& t : a) {
        while (j != b.end() && j->key < t.key) {
            ++j;
        }
        if (j == b.end() || j->key != t.key) {
            missing(t);
        }
    }
}

struct TriggerEvent {
    Ref<Collider> a;
    Ref<Collider> b;
    bool enter;
};

bool StillTouchable(const Ref<Collider>& ref) {
    const Collider* c = ref.get();
    return c && c->isActiveAndEnabled() && c->gameObject().activeInHierarchy();
}

// OnTriggerEnter/Exit(other) on every enabled component of `self` that has trigger hooks.
void Notify(const TriggerEvent& event, const Ref<Collider>& self, const Ref<Collider>& other) {
    const Ref<GameObject> owner(self->gameObject());
    const Ref<GameObject> otherOwner(other->gameObject());
    std::vector<Ref<Component>> targets;
    for (const auto& component : owner->components()) {
        if (component->hookMask() & hooks::kTriggers) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : targets) {
        // A hook before this one may have switched either side off.
        if (!StillTouchable(event.a) || !StillTouchable(event.b)) {
            return;
        }
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) {
            continue;
        }
        GameObject& o = *otherOwner;
        const char* hook = event.enter ? "OnTriggerEnter" : "OnTriggerExit";
        World::Guard(c->Describe() + "." + hook, [&] {
            if (event.enter) {
                c->OnTriggerEnter(o);
            } else {
                c->OnTriggerExit(o);
            }
        });
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Of(World& world) {
    PhysicsWorld* physics = world.GetSystem<PhysicsWorld>();
    if (!physics && !WarnedMissing()) {
        WarnedMissing() = true;
        Log::Warning(
            "This world has no physics system: colliders and rigidbodies do nothing (install it "
            "with engine::InstallPhysics)");
    }
    return physics;
}

void PhysicsWorld::Add(Collider& collider) {
    if (impl_->shutDown || collider.body_) {
        return;
    }
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &collider;
    body->owner = &collider.gameObject();
    body->serial = impl_->nextSerial++;
    collider.body_ = body.get();
    body->index = impl_->bodies.size();
    impl_->extents.emplace_back();
    impl_->Build(*body);
    impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) {
        return;
    }
    // Leaving by removal raises no exit: its pairs are simply forgotten.
    std::erase_if(impl_->touching, [&](const Touch& touch) {
        return touch.key.first == body->serial || touch.key.second == body->serial;
    });
    impl_->Unbuild(*body);
    collider.body_ = nullptr;
    Impl& m = *impl_;
    const std::size_t index = body->index;
    m.bodies.erase(m.bodies.begin() + static_cast<std::ptrdiff_t>(index));
    m.extents.erase(m.extents.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < m.bodies.size(); ++i) {
        m.bodies[i]->index = i;
    }
}

void PhysicsWorld::OnShutdown(World&) {
    impl_->Clear();
    impl_->shutDown = true;
}

void PhysicsWorld::OnFixedStep(World&, float step) {
    Impl& m = *impl_;
    ++m.steps;
    const bool refilterAll = m.matrixVersion != Physics::matrixVersion();
    m.matrixVersion = Physics::matrixVersion();
    m.dynamics.setGravity(ToBt(Physics::gravity()));
    m.SyncAll(refilterAll);
    // Without a dynamic body a step would only move what game code has moved already.
    m.bulletStepping = m.bulletStepping && m.dynamicBodies > 0;
    if (m.dynamicBodies > 0) {
        m.RefreshBroadphase();
        m.BeginBulletSteps();
        m.dynamics.stepSimulation(step, 1, step);
        for (auto& body : m.bodies) {
            m.ReadBack(*body);
        }
    }

    m.FindTouching();
    std::vector<TriggerEvent> events;
    ForEachMissing(m.touching, m.found, [&](const Touch& t) {
        events.push_back({t.first, t.second, false});
    });
    ForEachMissing(m.found, m.touching, [&](const Touch& t) {
        events.push_back({t.first, t.second, true});
    });
    std::swap(m.touching, m.found);
    for (const TriggerEvent& event : events) {
        if (!StillTouchable(event.a) || !StillTouchable(event.b)) {
            continue;
        }
        Notify(event, event.a, event.b);
        if (StillTouchable(event.a) && StillTouchable(event.b)) {
            Notify(event, event.b, event.a);
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                           int layerMask) const {
    const float length = std::min(maxDistance, kMaxRayLength);
    if (!(length > 0.0f) || glm::length(ray.direction) == 0.0f) {
        return false;
    }
    const glm::vec3 direction = glm::normalize(ray.direction);
    const btVector3 from = ToBt(ray.origin);
    const btVector3 to = ToBt(ray.origin + direction * length);
    LayerRay result(from, to, layerMask);
    // Widened by more than Bullet's contact threshold, which widens its bounding boxes.
    const glm::vec3 slack(0.1f);
    impl_->RefreshBroadphase(glm::min(ray.origin, glm::vec3(ToGlm(to))) - slack,
                             glm::max(ray.origin, glm::vec3(ToGlm(to))) + slack);
    impl_->dynamics.rayTest(from, to, result);
    const PhysicsBody* body = BodyOf(result.m_collisionObject);
    if (!result.hasHit() || !body) {
        return false;
    }
    hit.point = ToGlm(result.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(result.m_hitNormalWorld));
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = body->collider;
    return true;
}

glm::vec3 PhysicsWorld::VelocityOf(const Rigidbody& rigidbody) const {
    for (const auto& b : impl_->bodies) {
        if (b->owner == &rigidbody.gameObject() && b->motion == PhysicsBody::Motion::Dynamic &&
            !rigidbody.velocityPending_) {
            return ToGlm(b->body->getLinearVelocity());
        }
    }
    return rigidbody.velocity_;
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->bodies.size();
}

long long PhysicsWorld::stepCount() const {
    return impl_->steps;
}

PhysicsWorld& InstallPhysics(World& world) {
    if (PhysicsWorld* existing = world.GetSystem<PhysicsWorld>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<PhysicsWorld>());
}

}  // namespace engine
