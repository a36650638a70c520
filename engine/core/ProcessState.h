#pragma once
// ProcessState: the one owner of process-wide state, which lives until the process ends. Scene
// loads never reset it; tests do, through ResetAll, so each test starts from a fresh process's
// state.
//
// A module keeps its process-wide state in one struct and reaches it with Get<T>(): created on
// first use, never moved, put back to a fresh T{} by ResetAll (or by T's own Reset(), for state
// that must do more than forget, such as a store that flushes first). State that is not a plain
// struct (holders of game singletons, buses) registers a reset function with OnReset instead.
#include <concepts>
#include <functional>

namespace engine {

class ProcessState {
  public:
    template <class T>
    static T& Get() {
        static T* const state = Own<T>();
        return *state;
    }

    // Registers a function that puts one piece of static state back to its initial value.
    static void OnReset(std::function<void()> reset);
    // Every Get<T> state first, in the order first used, then the OnReset functions.
    static void ResetAll();

  private:
    template <class T>
    static T* Own() {
        T* state = new T();  // owned for the life of the process, like a function-local static
        Adopt([state] {
            if constexpr (requires(T & t) { t.Reset(); }) {
                state->Reset();
            } else {
                *state = T{};
            }
        });
        return state;
    }
    static void Adopt(std::function<void()> reset);
};

}  // namespace engine
