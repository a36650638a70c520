/*
 * Each step gathers the touching pairs of every trigger, sorts them by key and compares them with
 * the previous step's: a pair only in the old list is an exit, one only in the new list an entry.
 * The new list then becomes the old one. The comparison relies on both lists being in key order.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/physics/BodyGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

bool CanPair(const PhysicsBody& a, const PhysicsBody& b) {
    return a.owner != b.owner && !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

// Calls `missing` for every touch of `a` whose key is not in `b`, in key order (both are sorted).
template <class T, class F>
void ForEachMissing(const std::vector<T>& a, const std::vector<T>& b, F&& missing) {
    // `j` never goes back, so one pass serves both lists. With keys 2, 5 in `a` and 3, 5 in `b`, 2
    // is reported while `j` waits at 3, then 5 is matched.
    auto j = b.begin();
    for (const T& t : a) {
        while (j != b.end() && j->key < t.key) {
            ++j;
        }
        if (j == b.end() || j->key != t.key) {
            missing(t);
        }
    }
}

}  // namespace

void TriggerPairs::Track(const PhysicsBody& body) {
    if (body.trigger) {
        triggers_.push_back(&body);
    }
}

void TriggerPairs::Untrack(const PhysicsBody& body) {
    if (body.trigger) {
        // `trigger` must still read as it did in Track, or the pointer stays listed.
        std::erase(triggers_, &body);  // few
    }
}

void TriggerPairs::Forget(const PhysicsBody& body) {
    // Erasing keeps the rest in key order, as the next Step needs.
    std::erase_if(touching_, [&](const Touch& touch) {
        return touch.key.first == body.serial || touch.key.second == body.serial;
    });
}

void TriggerPairs::Clear() {
    triggers_.clear();
    touching_.clear();
    found_.clear();
}

// The exact shape test comes last, after the cheaper ones. Of triggers 3 and 7, only the visit
// from 3 records the pair; a solid 3 is still taken from trigger 7, as solids start no search.
void TriggerPairs::Consider(const PhysicsBody& trigger, const BodyExtent& reach,
                            const PhysicsBody& other, const std::vector<BodyExtent>& extents) {
    // A pair of triggers is taken by the first added of the two.
    if (&other == &trigger || (other.trigger && other.serial < trigger.serial) ||
        !BoundsMeet(reach, extents[other.index]) || !CanPair(trigger, other) ||
        !Overlaps(trigger.world, other.world)) {
        return;
    }
    const PhysicsBody& first = trigger.serial < other.serial ? trigger : other;
    const PhysicsBody& second = &first == &trigger ? other : trigger;
    found_.push_back({PairKey{first.serial, second.serial}, Ref<Collider>(first.collider),
                      Ref<Collider>(second.collider)});
}

std::vector<TriggerEvent> TriggerPairs::Step(const BodyGrid& grid,
                                             const std::vector<BodyExtent>& extents) {
    found_.clear();
    for (const PhysicsBody* trigger : triggers_) {
        const BodyExtent& reach = extents[trigger->index];
        grid.ForEachNear(reach.lowest, reach.highest, [&](const PhysicsBody& other) {
            Consider(*trigger, reach, other, extents);
        });
    }
    // Pairs arrive in trigger and grid order, not by key.
    std::ranges::sort(found_, {}, &Touch::key);
    std::vector<TriggerEvent> events;
    ForEachMissing(touching_, found_, [&](const Touch& t) {
        events.push_back({t.first, t.second, false});
    });
    ForEachMissing(found_, touching_, [&](const Touch& t) {
        events.push_back({t.first, t.second, true});
    });
    std::swap(touching_, found_);
    return events;
}

}  // namespace engine
