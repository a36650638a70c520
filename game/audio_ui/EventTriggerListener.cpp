/*
 * Get returns the relay already on the object and adds one only when none is found, so repeated
 * calls share the same slots.
 */
#include "game/audio_ui/EventTriggerListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

EventTriggerListener& EventTriggerListener::Get(engine::GameObject& object) {
    if (auto* listener = object.GetComponent<EventTriggerListener>()) {
        return *listener;
    }
    return *object.AddComponent<EventTriggerListener>();
}

void RegisterEventTriggerListener(engine::TypeRegistry& registry) {
    registry.Register<EventTriggerListener>("EventTriggerListener");
}
