#pragma once
// Event: a list of listeners called in order, as a button's click event.
//
// Listeners from the scene file (persistent) are kept apart from those added at run time;
// RemoveAllListeners removes only the run-time ones. Invoke calls a snapshot taken when it
// starts (persistent first, then run-time); listeners on destroyed targets are skipped. An
// exception from a listener ends the dispatch and reaches the caller.
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... A>
class Event {
  public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
    // Removes every run-time listener equal to this one.
    void RemoveListener(const Listener& listener) {
        std::erase_if(runtime_, [&](const Listener& l) { return l == listener; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }

    void Invoke(A... args) const {
        std::vector<Listener> snapshot = persistent_;
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (const Listener& l : snapshot) {
            l(args...);
        }
    }

    int runtimeCount() const { return static_cast<int>(runtime_.size()); }
    int persistentCount() const { return static_cast<int>(persistent_.size()); }
    int Count(const Listener& listener) const {
        return static_cast<int>(std::ranges::count(runtime_, listener));
    }

  private:
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
