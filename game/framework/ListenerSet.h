#pragma once
// ListenerSet: an ordered set of one or more listeners called as one (a multicast listener),
// the value an event bus keeps per event name.
//
// A listener is a Delegate: two are equal when they call the same method on the same live
// target, and a listener on a destroyed target equals nothing and is never called.
#include <any>
#include <vector>

#include "engine/core/Delegate.h"

class ListenerSet {
  public:
    using Listener = engine::Delegate<void(const std::any&)>;

    ListenerSet() = default;
    ListenerSet(Listener listener);  // NOLINT: a single listener is a set of one

    bool empty() const { return members_.empty(); }
    const std::vector<Listener>& members() const { return members_; }

    // Appends every member of `other`, duplicates included.
    void Append(const ListenerSet& other);
    // Removes the last contiguous run of members equal to `other` (a single listener: its last
    // occurrence). Nothing changes when there is no such run or `other` is empty.
    void RemoveLast(const ListenerSet& other);
    // Drops the members whose target was destroyed.
    void DropDead();

    // Calls every member in order with the same argument. An exception from a member ends the
    // call and reaches the caller.
    void operator()(const std::any& data) const;

  private:
    std::vector<Listener> members_;
};
