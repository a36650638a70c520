#pragma once
// TriggerPairs: which colliders touch a trigger, step after step, and the entries and exits
// between two steps.
//
// A pair needs one trigger and two layers that collide; colliders of the same object never pair.
// Shapes touch when they share interior points (Overlap.h), tested for the bodies whose bounding
// boxes share some with the trigger's. Those are found by a sweep: the bodies sorted by where
// their boxes start along one axis (the one the bodies spread along most, chosen when the sweep
// is sorted again), so a trigger reads only the bodies level with it on that axis. Bodies longer
// than kSpan on that axis (a floor, a long wall) are kept apart and tested by every trigger.
// A body that moves shifts to its place among its neighbours; one that leaves is struck out and
// the sweep is packed again when half of it is struck out, so each costs the same at any size.
//
// Events come first every exit, then every entry, each in the order of the pair's colliders'
// serials (the order they were added).
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

struct TriggerEvent {
    Ref<Collider> a;  // the first added of the two
    Ref<Collider> b;
    bool enter = false;
};

class TriggerPairs {
  public:
    static constexpr float kSpan = 4.0f;

    // The sweep follows every built body: from Insert to Erase, told of each move.
    void Insert(PhysicsBody& body);
    void Erase(PhysicsBody& body);
    void Moved(PhysicsBody& body, const BodyExtent& extent);
    // Forgets the pairs of a body that leaves: it raises no exit.
    void Forget(const PhysicsBody& body);
    void Clear();

    // The pairs touching now against those of the last call: exits, then entries.
    std::vector<TriggerEvent> Step(const std::vector<BodyExtent>& extents);

  private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // Two colliders touching, keyed by their serials (lower first): the order pairs are delivered.
    struct Touch {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
    };
    struct Entry {
        float low;  // of the body's box on the sweep's axis
        float high;
        PhysicsBody* body;  // null once it left
    };

    bool Narrow(const BodyExtent& e) const { return e.highest[axis_] <= e.lowest[axis_] + kSpan; }
    void Place(const std::vector<BodyExtent>& extents);
    void Sort(const std::vector<BodyExtent>& extents);
    void ShiftIntoPlace(std::size_t slot);
    void Swap(std::size_t a, std::size_t b);
    void AddWide(PhysicsBody& body);
    void RemoveWide(PhysicsBody& body);
    void TouchesOf(const PhysicsBody& trigger, const std::vector<BodyExtent>& extents);
    void Consider(const PhysicsBody& trigger, const BodyExtent& reach, const PhysicsBody& other,
                  const std::vector<BodyExtent>& extents);

    std::vector<Entry> sorted_;          // by low along axis_
    std::vector<PhysicsBody*> pending_;  // inserted since the last step; null once it left
    std::vector<PhysicsBody*> wide_;
    std::vector<const PhysicsBody*> triggers_;
    std::size_t struckOut_ = 0;  // entries of sorted_ whose body left
    int axis_ = 0;
    std::vector<Touch> touching_;  // by key
    std::vector<Touch> found_;     // this step's, by key
};

}  // namespace engine
