/*
 * Adds a process-wide instance and the move-to-end rule to the logic inherited from EventBus.
 */
#include "game/framework/EventManager.h"

#include "engine/core/ProcessState.h"

EventManager& EventManager::GetInstance() {
    return engine::ProcessState::Get<EventManager>();
}

void EventManager::AddEventListener(const std::string& eventName, const Event_CallBack& listener) {
    // With A and B held, adding A again leaves the order B, A.
    Add(eventName, listener, AddRule::MoveToEnd);
}

void EventManager::RemoveAllEvent() {
    RemoveAll();
}
