#include "engine/physics/BodyRecords.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
// The collider that carries a dynamic object's mass: its first solid one, else its first.
const Collider* BodyRecords::DriverOf(const GameObject& object) {
    const Collider* first = nullptr;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->body_) {
            continue;
        }
        if (!collider->isTrigger()) {
            return collider;
        }
        first = first ? first : collider;
    }
    return first;
}

PhysicsBody& BodyRecords::Add(Collider& collider) {
    auto body = std::make_unique<PhysicsBody>();
    body->collider = &collider;
    body->owner = &collider.gameObject();
    body->serial = nextSerial_++;
    body->index = bodies_.size();
    extents_.emplace_back();
    bodies_.push_back(std::move(body));
    PhysicsBody& b = *bodies_.back();
    b.Start(*b.owner, edited_);
    return b;
}

void BodyRecords::Remove(PhysicsBody& body) {
    body.Stop();
    if (body.staleSlot != PhysicsBody::kNotStale) {
        stale_[body.staleSlot] = nullptr;
    }
    const std::size_t index = body.index;
    if (index + 1 != bodies_.size()) {
        bodies_[index] = std::move(bodies_.back());
        extents_[index] = extents_.back();
        bodies_[index]->index = index;
    }
    bodies_.pop_back();
    extents_.pop_back();
}

void BodyRecords::ListStale(PhysicsBody& b) {
    b.staleSlot = stale_.size();
    stale_.push_back(&b);
}

void BodyRecords::Clear() {
    bodies_.clear();
    extents_.clear();
    edited_.clear();
    stale_.clear();
}

Rigidbody* BodyRecords::RigidbodyOf(PhysicsBody& b) {
    const unsigned version = b.owner->componentsVersion();
    if (version != b.componentsVersion) {
        b.rigidbody = b.owner->GetComponent<Rigidbody>();
        b.componentsVersion = version;
    }
    return b.rigidbody;
}

PhysicsBody::Motion BodyRecords::MotionOf(PhysicsBody& b) {
    const Rigidbody* rigidbody = RigidbodyOf(b);
    if (!rigidbody) {
        return PhysicsBody::Motion::Static;
    }
    if (rigidbody->isKinematic()) {
        return PhysicsBody::Motion::Kinematic;
    }
    return DriverOf(*b.owner) == b.collider ? PhysicsBody::Motion::Dynamic
                                            : PhysicsBody::Motion::Kinematic;
}

// Where the collider's shape is: its centre in the object's space, carried to the world.
// The numbers are those of the object's own matrix applied to the centre, to the last bit
// (a ray that grazes a collider's edge must meet it as it always did); a collider at its
// object's origin reads them without building that matrix.
glm::vec3 BodyRecords::ShapeCenterOf(const PhysicsBody& b) {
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

void BodyRecords::Place(PhysicsBody& b, const glm::vec3& center, const glm::quat& rotation,
                        bool turned) {
    b.world.center = center;
    if (turned) {
        b.world.geometry = b.geometry;
        b.world.axes = glm::mat3_cast(rotation);
        b.reach = BoundingHalfExtents(b.world);
    }
    BodyExtent& e = extents_[b.index];
    e.lowest = center - b.reach;
    e.highest = center + b.reach;
}

void BodyRecords::ReadPose(PhysicsBody& b) {
    const Transform& t = b.owner->transform();
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    b.syncedScale = t.lossyScale();
}

void BodyRecords::Read(PhysicsBody& b) {
    ReadPose(b);
    b.syncedCenter = b.collider->center();
    b.centered = SameBits(b.syncedCenter, glm::vec3(0.0f));
    b.layer = b.owner->layer();
    b.trigger = b.collider->isTrigger();
    b.dimensions = b.collider->Dimensions();
    b.geometry = b.collider->Shape(b.syncedScale);
    b.motion = MotionOf(b);
    Place(b, ShapeCenterOf(b), b.syncedRotation);
}

// The shape is built again only when its numbers or the object's scale moved.
bool BodyRecords::Reshaped(PhysicsBody& b) {
    const glm::vec4 dimensions = b.collider->Dimensions();
    const glm::vec3 scale = b.owner->transform().lossyScale();
    if (!SameBits(dimensions, b.dimensions) || !SameBits(scale, b.syncedScale)) {
        b.dimensions = dimensions;
        b.syncedScale = scale;
        if (!(b.geometry == b.collider->Shape(b.syncedScale))) {
            return true;
        }
    }
    return b.motion != MotionOf(b) || b.trigger != b.collider->isTrigger();
}

bool BodyRecords::Follow(PhysicsBody& b) {
    const Transform& t = b.owner->transform();
    const glm::vec3& center = b.collider->center();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const bool turned = !SameBits(rotation, b.syncedRotation);
    if (!turned && SameBits(position, b.syncedPosition) && SameBits(center, b.syncedCenter)) {
        return false;
    }
    b.syncedPosition = position;
    b.syncedRotation = rotation;
    b.syncedCenter = center;
    b.centered = SameBits(center, glm::vec3(0.0f));
    // A collider at the origin of an unparented object is where the object is.
    const bool atOrigin = center == glm::vec3(0.0f) && !t.parent();
    MarkStale(b);
    Place(b, atOrigin ? position : ShapeCenterOf(b), b.syncedRotation, turned);
    return true;
}

}  // namespace engine
