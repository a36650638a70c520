#pragma once
// BodyRecords: the physics world's record of every collider in it (PhysicsBody.h), in one
// array with their extents beside them, and what changed since the last step.
//
// A record is added when its collider is enabled and removed when it is disabled: the last
// record takes the removed one's place, so removal costs the same at any size. Each record
// watches its object; a move of the object, an edit of its layer or of the collider's or the
// rigidbody's fields lists the record for the next sync, and only listed records are read.
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectWatch.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class BodyRecords {
  public:
    PhysicsBody& Add(Collider& collider);
    void Remove(PhysicsBody& body);
    void Clear();

    const std::vector<std::unique_ptr<PhysicsBody>>& bodies() const { return bodies_; }
    std::vector<BodyExtent>& extents() { return extents_; }
    const std::vector<BodyExtent>& extents() const { return extents_; }
    BodyExtent& extentOf(const PhysicsBody& body) { return extents_[body.index]; }
    // Records listed since the last sync (null where one was removed since); the sync empties it.
    ObjectWatch::List& edited() { return edited_; }
    // Calls `publish` for each record Bullet does not have where it is now, and empties the
    // list of them.
    template <class Publish>
    void PublishStale(Publish&& publish) {
        for (PhysicsBody* b : stale_) {
            if (!b) {
                continue;
            }
            b->staleSlot = PhysicsBody::kNotStale;
            if (extents_[b->index].stale) {
                publish(*b, extents_[b->index]);
            }
        }
        stale_.clear();
    }

    // Reads everything of the record afresh: pose, layer, trigger flag, shape and kind.
    void Read(PhysicsBody& body);
    // Whether the record's body must be built again: its shape, kind or trigger flag changed.
    bool Reshaped(PhysicsBody& body);
    // Reads a moved transform or collider centre into the record's pose; false when the pose
    // is the same to the bit.
    bool Follow(PhysicsBody& body);
    // The common move, read in a few instructions: an unparented object whose collider sits at
    // its origin went elsewhere without turning or scaling. Other when the change is of another
    // kind, for Follow and Reshaped to read.
    enum class Move { Other, None, Slid };
    Move Slide(PhysicsBody& b) {
        const Transform& t = b.owner->transform();
        if (t.parent() || !b.centered || !SameBits(t.localRotation(), b.syncedRotation) ||
            !SameBits(t.localScale(), b.syncedScale)) {
            return Move::Other;
        }
        const glm::vec3& position = t.localPosition();
        if (SameBits(position, b.syncedPosition)) {
            return Move::None;
        }
        b.syncedPosition = position;
        b.world.center = position;
        BodyExtent& e = extents_[b.index];
        e.lowest = position - b.reach;
        e.highest = position + b.reach;
        MarkStale(b);
        return Move::Slid;
    }
    // Places the trigger-test shape and the bounding box at a pose (dynamic bodies after a step).
    void Place(PhysicsBody& body, const glm::vec3& center, const glm::quat& rotation,
               bool turned = true);
    void ReadPose(PhysicsBody& body);
    // Lists a body whose pose Bullet does not have yet.
    void MarkStale(PhysicsBody& b) {
        extents_[b.index].stale = true;
        if (b.staleSlot == PhysicsBody::kNotStale) {
            ListStale(b);
        }
    }
    // Whether two values are the same to the bit: an edit is noticed, and a NaN is not taken for
    // a change at every step.
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    static Rigidbody* RigidbodyOf(PhysicsBody& body);

  private:
    void ListStale(PhysicsBody& body);
    static PhysicsBody::Motion MotionOf(PhysicsBody& body);
    static const Collider* DriverOf(const GameObject& object);
    static glm::vec3 ShapeCenterOf(const PhysicsBody& body);

    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<BodyExtent> extents_;  // of bodies_, by index
    ObjectWatch::List edited_;
    std::vector<PhysicsBody*> stale_;  // null where one was removed since
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
