#pragma once
// ObjectWatch: a system's mark on an object it mirrors (the physics world keeps one on each
// collider's object). When the object moves (its transform or one above it changes) or is edited
// (its layer, or what the system itself notes), the mark puts itself on the system's list, once
// until the system takes it off. So a system reads the objects that changed since it last
// looked, not every object it mirrors.
//
// A watch is stopped before its object or its list goes away (stopping takes it off the list:
// the list's entry becomes null, so removal costs the same at any size).
#include <cstddef>
#include <vector>

namespace engine {

class GameObject;

class ObjectWatch {
  public:
    enum Change : unsigned { kMoved = 1u, kEdited = 2u };
    // Watches with changes, in the order they first changed; null where one stopped since.
    // Listing is a store and a count (a move of every watched object, every frame, lists them).
    class List {
      public:
        std::size_t size() const { return size_; }
        ObjectWatch* operator[](std::size_t i) const { return items_[i]; }
        void push_back(ObjectWatch* watch) {
            if (size_ == items_.size()) {
                Grow();
            }
            items_[size_++] = watch;
        }
        void clear() { size_ = 0; }

      private:
        friend class ObjectWatch;
        void Grow();
        std::vector<ObjectWatch*> items_;
        std::size_t size_ = 0;
    };

    ObjectWatch() = default;
    ObjectWatch(const ObjectWatch&) = delete;
    ObjectWatch& operator=(const ObjectWatch&) = delete;
    ~ObjectWatch() { Stop(); }

    void Start(GameObject& object, List& list);
    void Stop();
    bool watching() const { return object_ != nullptr; }

    // Adds to what changed, listing the watch if it was not listed.
    void Note(unsigned change) {
        changes_ |= change;
        if (slot_ == kUnlisted) {
            slot_ = list_->size();
            list_->push_back(this);
        }
    }
    unsigned changes() const { return changes_; }
    // The system has read the changes (and drops the list's entry itself).
    void Taken() {
        changes_ = 0;
        slot_ = kUnlisted;
    }

  private:
    friend class Transform;
    static constexpr std::size_t kUnlisted = ~std::size_t{0};

    GameObject* object_ = nullptr;
    ObjectWatch* next_ = nullptr;  // the object's next watch
    List* list_ = nullptr;
    std::size_t slot_ = kUnlisted;  // in *list_
    unsigned changes_ = 0;
};

}  // namespace engine
