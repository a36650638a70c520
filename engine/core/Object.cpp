#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// One table for the whole process: handles stay unique across worlds, so a handle kept by a
// static holder can never alias an object of a later world.
struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is the null handle
    std::vector<std::uint32_t> free;

    Handle Acquire(Object* object) {
        std::uint32_t index;
        if (free.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            index = free.back();
            free.pop_back();
        }
        slots[index].object = object;
        return Handle{index, slots[index].generation};
    }

    void Release(Handle handle) {
        Slot& slot = slots[handle.index];
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(handle.index);
    }
};

HandleTable& Table() {
    return ProcessState::Lasting<HandleTable>();  // objects may outlive a reset and the statics
}

}  // namespace

Object::Object() : handle_(Table().Acquire(this)) {}

Object::~Object() {
    Table().Release(handle_);
}

namespace detail {
Object* Resolve(Handle handle) {
    const HandleTable& table = Table();
    if (handle.index == 0 || handle.index >= table.slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}
}  // namespace detail

}  // namespace engine
