/*
 * Threads watches onto a chain headed in the object's transform, and takes them off again.
 */
#include "engine/core/ObjectWatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ObjectWatch::Start(GameObject& object, List& list) {
    // A watch has one next_, so it must leave its old chain before joining another.
    Stop();
    object_ = &object;
    list_ = &list;
    Transform& t = object.transform();
    next_ = t.watches_;
    t.watches_ = this;
}

void ObjectWatch::Stop() {
    if (!object_) {
        return;
    }
    for (ObjectWatch** link = &object_->transform().watches_; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
    if (slot_ != kUnlisted) {
        list_->items_[slot_] = nullptr;
    }
    Taken();
    object_ = nullptr;
    next_ = nullptr;
    list_ = nullptr;
}

void ObjectWatch::List::Grow() {
    // items_.size() is the capacity and size_ the used part: 0 grows to 64, then 128.
    items_.resize(std::max<std::size_t>(64, items_.size() * 2));
}

}  // namespace engine
