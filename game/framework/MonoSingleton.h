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
    static engine::Ref<T> Instance() { return engine::ProcessState::Get<Slot>().instance; }

    void Awake() override { engine::ProcessState::Get<Slot>().instance = static_cast<T*>(this); }

  private:
    // Process state: ResetAll forgets the instance.
    struct Slot {
        engine::Ref<T> instance;
    };
};

}  // namespace qor
