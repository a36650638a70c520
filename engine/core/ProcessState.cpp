/*
 * Collects reset functions in two lists and runs them all on request, in the order they were added
 * within each list.
 */
#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {
namespace {

struct Resets {
    std::vector<std::function<void()>> owned;       // the Get<T> states
    std::vector<std::function<void()>> registered;  // OnReset
};

Resets& All() {
    static Resets resets;
    return resets;
}

}  // namespace

void ProcessState::Adopt(std::function<void()> reset) {
    All().owned.push_back(std::move(reset));
}

void ProcessState::OnReset(std::function<void()> reset) {
    All().registered.push_back(std::move(reset));
}

void ProcessState::ResetAll() {
    // Nothing leaves the lists, so every later ResetAll runs the same functions again.
    for (const auto& reset : All().owned) {
        reset();
    }
    for (const auto& reset : All().registered) {
        reset();
    }
}

}  // namespace engine
