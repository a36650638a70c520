/*
 * Each hook hands its own slot to Fire and drops the event data, so a listener receives the object
 * but no pointer position. Deselection is not relayed: OnDeselect keeps the base's empty body.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"

namespace engine {

void EventTrigger::Fire(const Slot& slot) {
    if (slot) {
        slot(&gameObject());
    }
}

void EventTrigger::OnPointerClick(const PointerEvent&) {
    Fire(onClick);
}
void EventTrigger::OnPointerDown(const PointerEvent&) {
    Fire(onDown);
}
void EventTrigger::OnPointerEnter(const PointerEvent&) {
    Fire(onEnter);
}
void EventTrigger::OnPointerExit(const PointerEvent&) {
    Fire(onExit);
}
void EventTrigger::OnPointerUp(const PointerEvent&) {
    Fire(onUp);
}
void EventTrigger::OnSelect() {
    Fire(onSelect);
}
void EventTrigger::OnUpdateSelected() {
    Fire(onUpdateSelect);
}

}  // namespace engine
