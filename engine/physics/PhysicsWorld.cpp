#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// One collider's presence in the simulation.
struct PhysicsBody {
    enum class Motion { Static, Kinematic, Dynamic };

    Collider* collider = nullptr;
    GameObject* owner = nullptr;
    std::uint64_t serial = 0;  // order of addition: fixes the order trigger pairs are delivered
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;  // as of the last sync: layer changes apply at the next step
    ColliderShape geometry;
    glm::vec3 syncedPosition{0.0f};  // the object's world pose as last written to or read from
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 syncedCenter{0.0f};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motionState;
    std::unique_ptr<btRigidBody> body;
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

PhysicsBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
    return proxy ? BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)) : nullptr;
}

bool CanPair(const PhysicsBody& a, const PhysicsBody& b) {
    return a.owner != b.owner && !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

// Solid contacts follow the layer matrix: pairs the matrix rules out are never created.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsBody* a = BodyOf(p0);
        const PhysicsBody* b = BodyOf(p1);
        return a && b && CanPair(*a, *b);
    }
};

// Everything one trigger touches: shapes that really overlap, not just their bounding boxes.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
    explicit TriggerContacts(const PhysicsBody& trigger) : trigger(trigger) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody* other = BodyOf(proxy);
        return other && CanPair(trigger, *other);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() < 0.0f) {
            PhysicsBody* other = BodyOf(a->getCollisionObject());
            if (other == &trigger) {
                other = BodyOf(b->getCollisionObject());
            }
            if (other && std::find(touched.begin(), touched.end(), other) == touched.end()) {
                touched.push_back(other);
            }
        }
        return 0.0f;
    }

    const PhysicsBody& trigger;
    std::vector<PhysicsBody*> touched;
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
    auto box = std::make_unique<btBoxShape>(ToBt(geometry.halfExtents));
    // The collision margin is carved out of the box; thin boxes need a thinner one.
    const float thinnest = std::min({geometry.halfExtents.x, geometry.halfExtents.y, geometry.halfExtents.z});
    if (thinnest < 2.0f * box->getMargin()) {
        box->setMargin(std::max(thinnest * 0.5f, 1.0e-4f));
    }
    return box;
}

bool& WarnedMissing() {
    static bool warned = false;
    static const bool registered = [] {
        ProcessState::OnReset([] { warned = false; });
        return true;
    }();
    (void)registered;
    return warned;
}

}  // namespace

struct PhysicsWorld::Impl {
    // Declared in construction order; ~Impl tears them down in reverse.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;

    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in order of addition
    std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>> touching;
    std::uint64_t nextSerial = 1;
    unsigned matrixVersion = Physics::matrixVersion();
    long long steps = 0;
    bool shutDown = false;

    Impl() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter); }
    ~Impl() { Clear(); }

    void Clear() {
        for (auto& body : bodies) {
            Unbuild(*body);
            body->collider->body_ = nullptr;
        }
        bodies.clear();
        touching.clear();
    }

    static PhysicsBody::Motion MotionOf(const Collider& collider) {
        const Rigidbody* rigidbody = collider.GetComponent<Rigidbody>();
        if (!rigidbody) {
            return PhysicsBody::Motion::Static;
        }
        if (rigidbody->isKinematic) {
            return PhysicsBody::Motion::Kinematic;
        }
        return DriverOf(collider.gameObject()) == &collider ? PhysicsBody::Motion::Dynamic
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

    btTransform PoseOf(const PhysicsBody& b) const {
        const Transform& t = b.owner->transform();
        return btTransform(ToBt(b.syncedRotation), ToBt(t.TransformPoint(b.collider->center)));
    }

    void Build(PhysicsBody& b) {
        const Transform& t = b.owner->transform();
        b.syncedPosition = t.position();
        b.syncedRotation = t.rotation();
        b.syncedCenter = b.collider->center;
        b.layer = b.owner->layer();
        b.trigger = b.collider->isTrigger;
        b.geometry = b.collider->Shape(t.lossyScale());
        b.motion = MotionOf(*b.collider);
        b.shape = MakeShape(b.geometry);
        b.motionState = std::make_unique<btDefaultMotionState>(PoseOf(b));

        float mass = 0.0f;
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            mass = std::max(b.collider->GetComponent<Rigidbody>()->mass, 1.0e-3f);
            b.shape->calculateLocalInertia(mass, inertia);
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
    }

    void Unbuild(PhysicsBody& b) {
        if (b.body) {
            dynamics.removeRigidBody(b.body.get());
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

    void ApplyMoves(Rigidbody& rigidbody) {
        Transform& t = rigidbody.transform();
        if (rigidbody.movePosition_) {
            t.SetPosition(*rigidbody.movePosition_);
            rigidbody.movePosition_.reset();
        }
        if (rigidbody.moveRotation_) {
            t.SetRotation(*rigidbody.moveRotation_);
            rigidbody.moveRotation_.reset();
        }
    }

    void Sync(PhysicsBody& b, bool refilterAll) {
        Rigidbody* rigidbody = b.collider->GetComponent<Rigidbody>();
        if (rigidbody) {
            ApplyMoves(*rigidbody);
        }
        const Transform& t = b.owner->transform();
        if (b.motion != MotionOf(*b.collider) || b.trigger != b.collider->isTrigger ||
            !(b.geometry == b.collider->Shape(t.lossyScale()))) {
            Unbuild(b);
            Build(b);
        } else if (refilterAll || b.layer != b.owner->layer()) {
            b.layer = b.owner->layer();
            Refilter(b);
        }
        const glm::vec3 position = t.position();
        const glm::quat rotation = t.rotation();
        if (position != b.syncedPosition || rotation != b.syncedRotation ||
            b.collider->center != b.syncedCenter) {
            b.syncedPosition = position;
            b.syncedRotation = rotation;
            b.syncedCenter = b.collider->center;
            const btTransform pose = PoseOf(b);
            b.motionState->setWorldTransform(pose);
            b.body->setWorldTransform(pose);
            if (b.motion == PhysicsBody::Motion::Dynamic) {
                b.body->setInterpolationWorldTransform(pose);
                b.body->activate(true);
            } else if (b.motion == PhysicsBody::Motion::Static) {
                dynamics.updateSingleAabb(b.body.get());
            }
        }
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            b.body->setGravity(rigidbody->useGravity ? ToBt(Physics::gravity())
                                                     : btVector3(0, 0, 0));
            if (rigidbody->velocityPending_) {
                b.body->setLinearVelocity(ToBt(rigidbody->velocity_));
                b.body->activate(true);
            }
        }
        if (rigidbody) {
            rigidbody->velocityPending_ = false;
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
        b.syncedPosition = t.position();
        b.syncedRotation = t.rotation();
    }

    std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>> FindTouching() {
        std::map<PairKey, std::pair<Ref<Collider>, Ref<Collider>>> found;
        for (const auto& b : bodies) {
            if (!b->trigger) {
                continue;
            }
            TriggerContacts contacts(*b);
            dynamics.contactTest(b->body.get(), contacts);
            for (const PhysicsBody* other : contacts.touched) {
                const PhysicsBody* first = b->serial < other->serial ? b.get() : other;
                const PhysicsBody* second = first == b.get() ? other : b.get();
                found.emplace(
                    PairKey{first->serial, second->serial},
                    std::pair{Ref<Collider>(first->collider), Ref<Collider>(second->collider)});
            }
        }
        return found;
    }
};

namespace {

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
    impl_->Build(*body);
    impl_->bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) {
        return;
    }
    // Leaving by removal raises no exit: its pairs are simply forgotten.
    std::erase_if(impl_->touching, [&](const auto& entry) {
        return entry.first.first == body->serial || entry.first.second == body->serial;
    });
    impl_->Unbuild(*body);
    collider.body_ = nullptr;
    std::erase_if(impl_->bodies,
                  [&](const std::unique_ptr<PhysicsBody>& b) { return b.get() == body; });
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
    for (auto& body : m.bodies) {
        m.Sync(*body, refilterAll);
    }
    m.dynamics.stepSimulation(step, 1, step);
    for (auto& body : m.bodies) {
        m.ReadBack(*body);
    }

    auto now = m.FindTouching();
    std::vector<TriggerEvent> events;
    for (const auto& [key, pair] : m.touching) {
        if (!now.contains(key)) {
            events.push_back({pair.first, pair.second, false});
        }
    }
    for (const auto& [key, pair] : now) {
        if (!m.touching.contains(key)) {
            events.push_back({pair.first, pair.second, true});
        }
    }
    m.touching = std::move(now);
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
