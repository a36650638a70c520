#pragma once
// qor::MonoSingleton<T>: the most recently created scene component of type T, for T deriving
// from MonoSingleton<T>. Creation (Awake) registers the component; there is no duplicate check
// and no extra copy is destroyed. The holder is a handle: once the registered component is
// destroyed it reads empty until another one registers. A type that overrides Awake without
// calling this one never registers.
#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"

namespace qor {

template <class T>
class MonoSingleton : public engine::Component {
  public:
    // The registered instance, or empty; it never creates one.
    static engine::Ref<T> Instance() { return m_instance; }

    void Awake() override {
        static const bool resetRegistered = [] {
            engine::ProcessState::OnReset([] { m_instance.reset(); });
            return true;
        }();
        (void)resetRegistered;
        m_instance = static_cast<T*>(this);
    }

  private:
    static inline engine::Ref<T> m_instance;
};

}  // namespace qor
