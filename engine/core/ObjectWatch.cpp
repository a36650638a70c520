#include "engine/core/ObjectWatch.h"

#include "engine/core/GameObject.h"

namespace engine {

void ObjectWatch::Start(GameObject& object, List& list) {
    Stop();
    object_ = &object;
    list_ = &list;
    next_ = object.watches_;
    object.watches_ = this;
}

void ObjectWatch::Stop() {
    if (!object_) {
        return;
    }
    for (ObjectWatch** link = &object_->watches_; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
    if (slot_ != kUnlisted) {
        (*list_)[slot_] = nullptr;
    }
    Taken();
    object_ = nullptr;
    next_ = nullptr;
    list_ = nullptr;
}

}  // namespace engine
