/*
 * Drops requests of zero or less, counts the others in the process state, then hands the
 * platform's Buzz a length capped at kLongest.
 */
#include "engine/core/Haptics.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
constexpr int kLongest = 1000;
struct Requests {
    int count = 0;
};
}  // namespace

void Haptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    ++ProcessState::Get<Requests>().count;
    Buzz(std::min(milliseconds, kLongest));
}

int Haptics::requests() {
    return ProcessState::Get<Requests>().count;
}

}  // namespace engine
