#include "engine/core/ProcessState.h"

#include <vector>

namespace engine {
namespace {

// The resets of the Get<T> states, in the order first used.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void ProcessState::Adopt(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ProcessState::ResetAll() {
    // By index, on a copy: a reset may bring a state into use for the first time.
    for (std::size_t i = 0; i < Resets().size(); ++i) {
        const std::function<void()> reset = Resets()[i];
        reset();
    }
}

}  // namespace engine
