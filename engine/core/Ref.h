#pragma once
// Ref<T>: a weak handle to an engine object. It reads as empty once the object is destroyed, so
// "none yet, or destroyed" is one test: `if (!ref)`. Hold Refs, never raw pointers, across calls.
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle_(object ? object->handle() : Handle{}) {}
    Ref(T& object) : handle_(object.handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    // The object, or nullptr when the handle is empty or the object was destroyed.
    T* get() const { return static_cast<T*>(detail::Resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    Handle handle() const { return handle_; }
    void reset() { handle_ = {}; }

    // Same handle: the same object (a destroyed one compares equal only to its own old handles).
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

  private:
    Handle handle_;
};

}  // namespace engine
