#pragma once
// TriggerPairs: which colliders touch a trigger, step after step, and the entries and exits
// between two steps.
//
// A pair needs one trigger and two layers that collide; colliders of the same object never pair.
// Shapes touch when they share interior points (Overlap.h), tested for the bodies near the
// trigger (BodyGrid.h) whose bounding boxes share some with its own. Events come first every
// exit, then every entry, each in the order of the pair's colliders' serials (the order they
// were added).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

class BodyGrid;

struct TriggerEvent {
    Ref<Collider> a;  // the first added of the two
    Ref<Collider> b;
    bool enter = false;
};

class TriggerPairs {
  public:
    // Built bodies that are triggers, from when they are built until they are torn down.
    void Track(const PhysicsBody& body);
    void Untrack(const PhysicsBody& body);
    // Forgets the pairs of a body that leaves: it raises no exit.
    void Forget(const PhysicsBody& body);
    void Clear();

    // The pairs touching now against those of the last call: exits, then entries.
    std::vector<TriggerEvent> Step(const BodyGrid& grid, const std::vector<BodyExtent>& extents);

  private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    // Two colliders touching, keyed by their serials (lower first): the order pairs are delivered.
    struct Touch {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void Consider(const PhysicsBody& trigger, const BodyExtent& reach, const PhysicsBody& other,
                  const std::vector<BodyExtent>& extents);

    std::vector<const PhysicsBody*> triggers_;
    std::vector<Touch> touching_;  // by key
    std::vector<Touch> found_;     // this step's, by key
};

}  // namespace engine
