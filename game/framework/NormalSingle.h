#pragma once
// NormalSingle<T>: one lazily created instance of a plain class, living until the process ends
// (tests start afresh through ProcessState::ResetAll).
#include <memory>

#include "engine/core/ProcessState.h"

template <class T>
class NormalSingle {
  public:
    // The instance, default-constructed on the first request.
    static T& Instance() {
        std::unique_ptr<T>& instance = engine::ProcessState::Get<Slot>().instance;
        if (!instance) {
            instance = std::make_unique<T>();
        }
        return *instance;
    }

  protected:
    NormalSingle() = default;

  private:
    // Process state: ResetAll drops the instance.
    struct Slot {
        std::unique_ptr<T> instance;
    };
};
