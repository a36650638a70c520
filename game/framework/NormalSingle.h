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
        static const bool resetRegistered = [] {
            engine::ProcessState::OnReset([] { m_instance.reset(); });
            return true;
        }();
        (void)resetRegistered;
        if (!m_instance) {
            m_instance = std::make_unique<T>();
        }
        return *m_instance;
    }

  protected:
    NormalSingle() = default;

  private:
    static inline std::unique_ptr<T> m_instance;
};
