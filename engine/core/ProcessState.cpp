#include "engine/core/ProcessState.h"

#include <vector>

#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void ProcessState::OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProcessState::ResetAll() {
    Time::Reset();
    for (const auto& reset : Resets()) {
        reset();
    }
}

}  // namespace engine
