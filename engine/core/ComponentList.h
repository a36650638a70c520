#pragma once
// ComponentList<T>: the components a world system drives, in the order they joined. Components
// join when enabled and leave when disabled; destroyed ones drop out by themselves.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class ComponentList {
  public:
    void Add(T& item) {
        const Ref<T> ref(item);
        if (std::ranges::find(items_, ref) == items_.end()) {
            items_.push_back(ref);
        }
    }
    void Remove(T& item) { std::erase(items_, Ref<T>(item)); }
    // The live members, as a copy, so that calling into them may add or remove members.
    std::vector<Ref<T>> Live() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
        return items_;
    }
    const std::vector<Ref<T>>& items() const { return items_; }
    void Clear() { items_.clear(); }

  private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
