#pragma once
// ProcessState: process-wide static state that lives until the process ends. Scene loads never
// reset it; tests do, through ResetAll, so each test starts from a fresh process's state.
#include <functional>

namespace engine {

class ProcessState {
public:
    // Registers a function that puts one piece of static state back to its initial value.
    static void OnReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
