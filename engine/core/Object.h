#pragma once
// Object: the base of everything the world owns, and the handle table behind Ref<T>.
//
// Every Object gets a Handle (slot index + generation) when it is constructed. Destroying the
// object bumps the slot's generation, so every handle to it reads as empty from then on; a slot
// is reused only with a new generation. Index 0 is never used: a zero handle is null.
#include <cstdint>

namespace engine {

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(Handle, Handle) = default;
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

namespace detail {
// The live object behind a handle, or nullptr when it was destroyed (or never existed).
Object* Resolve(Handle handle);
}  // namespace detail

}  // namespace engine
