/*
 * Fixes the shared bus's re-add rule to MoveToEnd and owns the process-wide instance.
 */
#include "game/framework/EventManager.h"

#include "engine/core/ProcessState.h"

EventManager& EventManager::GetInstance() {
    // Runs once, so one reset callback is registered; it empties the bus but keeps the object,
    // leaving held references valid.
    static EventManager& eventManager = []() -> EventManager& {
        static EventManager bus;
        engine::ProcessState::OnReset([] { bus.callbackList.clear(); });
        return bus;
    }();
    return eventManager;
}

void EventManager::AddEventListener(const std::string& eventName, const Event_CallBack& listener) {
    Add(eventName, listener, AddRule::MoveToEnd);
}

void EventManager::RemoveAllEvent() {
    RemoveAll();
}
