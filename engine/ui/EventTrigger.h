#pragma once
// EventTrigger: relays its object's pointer events to seven settable slots, each called with the
// object. Assigning a slot replaces what it held; an empty slot, or one bound to a destroyed
// component, does nothing. Derive from it to react in code instead.
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;

class EventTrigger : public PointerHandler {
  public:
    using Slot = Delegate<void(GameObject*)>;

    Slot onClick;
    Slot onDown;
    Slot onEnter;
    Slot onExit;
    Slot onUp;
    Slot onSelect;
    Slot onUpdateSelect;

    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnSelect() override;
    void OnUpdateSelected() override;

  private:
    void Fire(const Slot& slot);
};

}  // namespace engine
