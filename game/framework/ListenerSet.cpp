/*
 * Stores listeners in a vector whose order is the call order, and adds or removes them as runs.
 */
#include "game/framework/ListenerSet.h"

#include <algorithm>
#include <utility>

ListenerSet::ListenerSet(Listener listener) {
    members_.push_back(std::move(listener));
}

void ListenerSet::Append(const ListenerSet& other) {
    members_.insert(members_.end(), other.members_.begin(), other.members_.end());
}

void ListenerSet::RemoveLast(const ListenerSet& other) {
    const std::size_t n = other.members_.size();
    // Also keeps the unsigned subtraction below from wrapping.
    if (n == 0 || n > members_.size()) {
        return;
    }
    // Searches from the last start that fits down to 0. Removing A B from A B A B sets start to 3,
    // tests 2 first and matches there, leaving the first A B.
    for (std::size_t start = members_.size() - n + 1; start-- > 0;) {
        if (std::equal(other.members_.begin(), other.members_.end(),
                       members_.begin() + static_cast<std::ptrdiff_t>(start))) {
            const auto first = members_.begin() + static_cast<std::ptrdiff_t>(start);
            members_.erase(first, first + static_cast<std::ptrdiff_t>(n));
            return;
        }
    }
}

void ListenerSet::DropDead() {
    std::erase_if(members_, [](const Listener& l) { return !l.alive(); });
}

// Iterates the members directly, so a listener must not change this same set; EventBus dispatches
// on a copy.
void ListenerSet::operator()(const std::any& data) const {
    for (const Listener& listener : members_) {
        listener(data);
    }
}
