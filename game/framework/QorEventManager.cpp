/*
 * Holds the one shared framework bus and picks the base class's Duplicate rule for added
 * listeners.
 */
#include "game/framework/QorEventManager.h"

#include "engine/core/ProcessState.h"

namespace qor {

EventManager& EventManager::GetInstance() {
    static EventManager& eventManager = []() -> EventManager& {
        static EventManager bus;
        // Registered once, with the bus; a reset empties the list, while references already handed
        // out stay valid.
        engine::ProcessState::OnReset([] { bus.callbackList.clear(); });
        return bus;
    }();
    return eventManager;
}

void EventManager::AddEventListener(const std::string& eventName, const Event_CallBack& listener) {
    Add(eventName, listener, AddRule::Duplicate);
}

}  // namespace qor
