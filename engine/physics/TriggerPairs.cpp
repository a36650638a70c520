#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// More insertions than this in one step sort the sweep again instead of shifting each in.
constexpr std::size_t kShiftedInserts = 16;

bool CanPair(const PhysicsBody& a, const PhysicsBody& b) {
    return a.owner != b.owner && !Physics::GetIgnoreLayerCollision(a.layer, b.layer);
}

// Calls `missing` for every touch of `a` whose key is not in `b`, in key order (both are sorted).
template <class T, class F>
void ForEachMissing(const std::vector<T>& a, const std::vector<T>& b, F&& missing) {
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

void TriggerPairs::Insert(PhysicsBody& body) {
    body.sweep = PhysicsBody::Sweep::Pending;
    body.sweepSlot = pending_.size();
    pending_.push_back(&body);
    if (body.trigger) {
        triggers_.push_back(&body);
    }
}

void TriggerPairs::Erase(PhysicsBody& body) {
    switch (body.sweep) {
        case PhysicsBody::Sweep::Pending:
            pending_[body.sweepSlot] = nullptr;
            break;
        case PhysicsBody::Sweep::Sorted:
            sorted_[body.sweepSlot].body = nullptr;
            ++struckOut_;
            break;
        case PhysicsBody::Sweep::Wide:
            RemoveWide(body);
            break;
        case PhysicsBody::Sweep::Out:
            return;
    }
    body.sweep = PhysicsBody::Sweep::Out;
    if (body.trigger) {
        std::erase(triggers_, &body);
    }
}

void TriggerPairs::Moved(PhysicsBody& body, const BodyExtent& extent) {
    if (body.sweep == PhysicsBody::Sweep::Sorted) {
        if (!Narrow(extent)) {
            sorted_[body.sweepSlot].body = nullptr;
            ++struckOut_;
            AddWide(body);
            return;
        }
        Entry& entry = sorted_[body.sweepSlot];
        entry.low = extent.lowest[axis_];
        entry.high = extent.highest[axis_];
        ShiftIntoPlace(body.sweepSlot);
    } else if (body.sweep == PhysicsBody::Sweep::Wide && Narrow(extent)) {
        RemoveWide(body);
        body.sweep = PhysicsBody::Sweep::Pending;
        body.sweepSlot = pending_.size();
        pending_.push_back(&body);
    }
}

void TriggerPairs::Forget(const PhysicsBody& body) {
    std::erase_if(touching_, [&](const Touch& touch) {
        return touch.key.first == body.serial || touch.key.second == body.serial;
    });
}

void TriggerPairs::Clear() {
    for (std::vector<PhysicsBody*>* list : {&pending_, &wide_}) {
        for (PhysicsBody* body : *list) {
            if (body) {
                body->sweep = PhysicsBody::Sweep::Out;
            }
        }
        list->clear();
    }
    for (const Entry& entry : sorted_) {
        if (entry.body) {
            entry.body->sweep = PhysicsBody::Sweep::Out;
        }
    }
    sorted_.clear();
    triggers_.clear();
    touching_.clear();
    found_.clear();
    struckOut_ = 0;
}

void TriggerPairs::AddWide(PhysicsBody& body) {
    body.sweep = PhysicsBody::Sweep::Wide;
    body.sweepSlot = wide_.size();
    wide_.push_back(&body);
}

void TriggerPairs::RemoveWide(PhysicsBody& body) {
    PhysicsBody* last = wide_.back();
    wide_[body.sweepSlot] = last;
    last->sweepSlot = body.sweepSlot;
    wide_.pop_back();
}

void TriggerPairs::Swap(std::size_t a, std::size_t b) {
    std::swap(sorted_[a], sorted_[b]);
    for (const std::size_t slot : {a, b}) {
        if (sorted_[slot].body) {
            sorted_[slot].body->sweepSlot = slot;
        }
    }
}

// A moved entry goes left or right past the neighbours it passed.
void TriggerPairs::ShiftIntoPlace(std::size_t slot) {
    while (slot > 0 && sorted_[slot - 1].low > sorted_[slot].low) {
        Swap(slot - 1, slot);
        --slot;
    }
    while (slot + 1 < sorted_.size() && sorted_[slot + 1].low < sorted_[slot].low) {
        Swap(slot, slot + 1);
        ++slot;
    }
}

// The bodies inserted since the last step go to their places: shifted in when few, else the
// whole sweep is sorted again (and its axis chosen again), as it is when half of it left.
void TriggerPairs::Place(const std::vector<BodyExtent>& extents) {
    std::erase(pending_, nullptr);
    if (pending_.size() > kShiftedInserts || struckOut_ > 16 + (sorted_.size() - struckOut_)) {
        Sort(extents);
        return;
    }
    for (PhysicsBody* body : pending_) {
        const BodyExtent& e = extents[body->index];
        if (!Narrow(e)) {
            AddWide(*body);
            continue;
        }
        body->sweep = PhysicsBody::Sweep::Sorted;
        body->sweepSlot = sorted_.size();
        sorted_.push_back({e.lowest[axis_], e.highest[axis_], body});
        ShiftIntoPlace(body->sweepSlot);
    }
    pending_.clear();
}

void TriggerPairs::Sort(const std::vector<BodyExtent>& extents) {
    std::vector<PhysicsBody*> all = std::move(pending_);
    pending_.clear();
    for (const Entry& entry : sorted_) {
        if (entry.body) {
            all.push_back(entry.body);
        }
    }
    all.insert(all.end(), wide_.begin(), wide_.end());
    sorted_.clear();
    wide_.clear();
    struckOut_ = 0;
    // The axis the bodies' centres spread along most.
    glm::vec3 least(INFINITY);
    glm::vec3 most(-INFINITY);
    for (const PhysicsBody* body : all) {
        const BodyExtent& e = extents[body->index];
        least = glm::min(least, (e.lowest + e.highest) * 0.5f);
        most = glm::max(most, (e.lowest + e.highest) * 0.5f);
    }
    const glm::vec3 spread = most - least;
    axis_ = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    for (PhysicsBody* body : all) {
        const BodyExtent& e = extents[body->index];
        if (Narrow(e)) {
            sorted_.push_back({e.lowest[axis_], e.highest[axis_], body});
        } else {
            AddWide(*body);
        }
    }
    std::ranges::sort(sorted_, [](const Entry& a, const Entry& b) {
        return a.low < b.low || (a.low == b.low && a.body->serial < b.body->serial);
    });
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        sorted_[i].body->sweep = PhysicsBody::Sweep::Sorted;
        sorted_[i].body->sweepSlot = i;
    }
}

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

// The bodies level with the trigger on the sweep's axis: those whose box starts before the
// trigger's ends and ends after the trigger's starts. A narrow body starting kSpan or more
// before the trigger cannot reach it, so the walk starts after those.
void TriggerPairs::TouchesOf(const PhysicsBody& trigger, const std::vector<BodyExtent>& extents) {
    const BodyExtent& reach = extents[trigger.index];
    const float low = reach.lowest[axis_];
    const float high = reach.highest[axis_];
    // std::partition_point: the browser's standard library has no ranges form of it.
    auto entry = std::partition_point(sorted_.begin(), sorted_.end(),
                                      [&](const Entry& e) { return e.low + kSpan <= low; });
    for (; entry != sorted_.end() && entry->low < high; ++entry) {
        if (entry->body && entry->high > low) {
            Consider(trigger, reach, *entry->body, extents);
        }
    }
    for (const PhysicsBody* other : wide_) {
        Consider(trigger, reach, *other, extents);
    }
}

std::vector<TriggerEvent> TriggerPairs::Step(const std::vector<BodyExtent>& extents) {
    Place(extents);
    found_.clear();
    for (const PhysicsBody* trigger : triggers_) {
        TouchesOf(*trigger, extents);
    }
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
