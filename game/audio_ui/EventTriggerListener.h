#pragma once
// EventTriggerListener: the pointer-event relay that code attaches to any UI object. Its seven
// slots (onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect) are called with the
// object on click, press, pointer enter, pointer exit, release, selection and every update while
// selected; an empty slot does nothing, and setting a slot replaces what it held.
#include "engine/ui/EventTrigger.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

class EventTriggerListener : public engine::EventTrigger {
  public:
    // The object's relay, added to it first when it has none.
    static EventTriggerListener& Get(engine::GameObject& object);
};

void RegisterEventTriggerListener(engine::TypeRegistry& registry);
