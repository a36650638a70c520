#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/BodyGrid.h"
#include "engine/physics/BodyRecords.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerPairs.h"

namespace engine {
namespace {

// Rays longer than this lose all precision in single-precision floats.
constexpr float kMaxRayLength = 1.0e5f;

bool BoxesMeet(const glm::vec3& lowA, const glm::vec3& highA, const glm::vec3& lowB,
               const glm::vec3& highB) {
    return lowA.x <= highB.x && lowB.x <= highA.x && lowA.y <= highB.y && lowB.y <= highA.y &&
           lowA.z <= highB.z && lowB.z <= highA.z;
}

struct Warnings {
    bool missing = false;
};

bool& WarnedMissing() {
    return ProcessState::Get<Warnings>().missing;
}

void ApplyMoves(Rigidbody& rigidbody, glm::vec3* position, glm::quat* rotation) {
    if (position) {
        rigidbody.transform().SetPosition(*position);
    }
    if (rotation) {
        rigidbody.transform().SetRotation(*rotation);
    }
}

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

struct PhysicsWorld::Impl {
    // The bridge goes last: the records' bodies are taken out of it first (~Impl).
    BulletBridge bullet;
    BodyRecords records;
    BodyGrid grid;
    TriggerPairs pairs;
    unsigned matrixVersion = Physics::matrixVersion();
    long long steps = 0;
    bool shutDown = false;

    ~Impl() { Clear(); }

    void Clear() {
        for (const auto& body : records.bodies()) {
            bullet.Unbuild(*body);
            body->collider->body_ = nullptr;
        }
        grid.Clear();
        pairs.Clear();
        records.Clear();
    }

    void Build(PhysicsBody& b) {
        records.Read(b);
        bullet.Build(b, records.extentOf(b));
        records.MarkStale(b);
        grid.Insert(b);
        pairs.Track(b);
    }

    void Unbuild(PhysicsBody& b) {
        grid.Erase(b);
        pairs.Untrack(b);
        bullet.Unbuild(b);
    }

    // A body that changes cells is handed to Bullet there and then, so that Bullet's view of a
    // body is always in the cell it is in now, where a ray looks (RefreshNear).
    void Moved(PhysicsBody& b, bool changedCells) {
        BodyExtent& e = records.extentOf(b);
        if (changedCells && e.stale) {
            bullet.Publish(b, e);
        }
    }

    // A listed body, read again: all of it after an edit (and a dynamic body every step), its
    // pose and scale after a move.
    void Sync(PhysicsBody& b, unsigned changes, bool refilter) {
        const bool edited = (changes & ObjectWatch::kEdited) != 0;
        Rigidbody* rigidbody = nullptr;
        if (edited) {
            rigidbody = BodyRecords::RigidbodyOf(b);
            if (rigidbody) {
                std::optional<glm::vec3> position = std::exchange(rigidbody->movePosition_, {});
                std::optional<glm::quat> rotation = std::exchange(rigidbody->moveRotation_, {});
                ApplyMoves(*rigidbody, position ? &*position : nullptr,
                           rotation ? &*rotation : nullptr);
            }
        }
        if ((edited || b.owner->transform().lossyScale() != b.syncedScale) && records.Reshaped(b)) {
            Unbuild(b);
            Build(b);
        } else if (edited && (refilter || b.layer != b.owner->layer())) {
            b.layer = b.owner->layer();
            bullet.Refilter(b);
        }
        if (records.Follow(b)) {
            Moved(b, grid.Moved(b));
        }
        if (!rigidbody) {
            return;
        }
        if (b.motion == PhysicsBody::Motion::Dynamic) {
            bullet.Drive(b, Physics::gravity(), rigidbody->useGravity,
                         rigidbody->velocityPending_ ? &rigidbody->velocity_ : nullptr);
        }
        rigidbody->velocityPending_ = false;
    }

    void SyncListed(bool refilter) {
        ObjectWatch::List& listed = records.edited();
        // Moves made here (MovePosition) list bodies again: they are read in the same pass.
        for (std::size_t i = 0; i < listed.size(); ++i) {
            auto* body = static_cast<PhysicsBody*>(listed[i]);
            if (!body) {
                continue;
            }
            const unsigned changes = body->changes();
            body->Taken();
            // Most moves are slides (BodyRecords::Slide), read here without the rest.
            const BodyRecords::Move move =
                (changes & ObjectWatch::kEdited) ? BodyRecords::Move::Other : records.Slide(*body);
            if (move == BodyRecords::Move::Slid) {
                Moved(*body, grid.Slid(*body));
            } else if (move == BodyRecords::Move::Other) {
                Sync(*body, changes, refilter);
            }
        }
        listed.clear();
    }

    // Hands Bullet every moved body, before a step.
    void RefreshAll() {
        records.PublishStale([&](PhysicsBody& b, BodyExtent& e) { bullet.Publish(b, e); });
    }

    // Hands Bullet the moved bodies a ray in that box could meet: those whose box, where they
    // are or where Bullet last had them, meets it. Those are near the box (Moved).
    void RefreshNear(const glm::vec3& lowest, const glm::vec3& highest) {
        grid.ForEachNear(lowest, highest, [&](PhysicsBody& b) {
            BodyExtent& e = records.extentOf(b);
            if (e.stale && (BoxesMeet(e.lowest, e.highest, lowest, highest) ||
                            BoxesMeet(e.publishedLowest, e.publishedHighest, lowest, highest))) {
                bullet.Publish(b, e);
            }
        });
    }

    void ReadBack(PhysicsBody& b) {
        glm::vec3 center;
        glm::quat rotation;
        bullet.PoseOf(b, center, rotation);
        Transform& t = b.owner->transform();
        t.SetRotation(rotation);
        t.SetPosition(center - rotation * (b.collider->center() * t.lossyScale()));
        records.ReadPose(b);
        records.Place(b, center, rotation);
        records.extentOf(b).Published();
        grid.Moved(b);
        // Its rigidbody's gravity and velocity are read every step.
        b.Note(ObjectWatch::kEdited);
    }

    void Deliver(const std::vector<TriggerEvent>& events) {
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
};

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
    PhysicsBody& body = impl_->records.Add(collider);
    collider.body_ = &body;
    impl_->Build(body);
    // Another collider of the object may stop carrying its mass (Rigidbody.h).
    EditedObject(collider.gameObject());
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody* body = collider.body_;
    if (!body) {
        return;
    }
    impl_->pairs.Forget(*body);
    impl_->Unbuild(*body);
    collider.body_ = nullptr;
    impl_->records.Remove(*body);
    EditedObject(collider.gameObject());
}

void PhysicsWorld::Edited(PhysicsBody& body) {
    body.Note(ObjectWatch::kEdited);
}

void PhysicsWorld::EditedObject(GameObject& object) {
    for (const auto& component : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get());
            collider && collider->body_) {
            Edited(*collider->body_);
        }
    }
}

void PhysicsWorld::OnShutdown(World&) {
    impl_->Clear();
    impl_->shutDown = true;
}

void PhysicsWorld::OnFixedStep(World&, float step) {
    Impl& m = *impl_;
    ++m.steps;
    const bool refilter = m.matrixVersion != Physics::matrixVersion();
    if (refilter) {
        m.matrixVersion = Physics::matrixVersion();
        for (const auto& body : m.records.bodies()) {
            Edited(*body);
        }
    }
    m.bullet.SetGravity(Physics::gravity());
    m.SyncListed(refilter);
    // Without a dynamic body a step would only move what game code has moved already.
    if (m.bullet.dynamicBodies() > 0) {
        m.RefreshAll();
        m.bullet.Step(step, m.records.bodies());
        for (PhysicsBody* body : m.bullet.dynamic()) {
            m.ReadBack(*body);
        }
    } else {
        m.bullet.Paused();
    }
    m.Deliver(m.pairs.Step(m.grid, m.records.extents()));
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                           int layerMask) const {
    const float length = std::min(maxDistance, kMaxRayLength);
    if (!(length > 0.0f) || glm::length(ray.direction) == 0.0f) {
        return false;
    }
    const glm::vec3 direction = glm::normalize(ray.direction);
    const glm::vec3 to = ray.origin + direction * length;
    // Widened by more than Bullet's contact threshold, which widens its bounding boxes.
    const glm::vec3 slack(0.1f);
    impl_->RefreshNear(glm::min(ray.origin, to) - slack, glm::max(ray.origin, to) + slack);
    BulletHit found;
    if (!impl_->bullet.Raycast(ray.origin, to, layerMask, found)) {
        return false;
    }
    hit.point = found.point;
    hit.normal = glm::normalize(found.normal);
    hit.distance = found.fraction * length;
    hit.collider = found.body->collider;
    return true;
}

glm::vec3 PhysicsWorld::VelocityOf(const Rigidbody& rigidbody) const {
    if (!rigidbody.velocityPending_) {
        for (const PhysicsBody* b : impl_->bullet.dynamic()) {
            if (b->owner == &rigidbody.gameObject()) {
                return impl_->bullet.VelocityOf(*b);
            }
        }
    }
    return rigidbody.velocity_;
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->records.bodies().size();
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
