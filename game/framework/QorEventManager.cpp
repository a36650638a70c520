/*
 * Hands out the process-wide bus and adds listeners through the base's Add with the rule that
 * keeps repeats.
 */
#include "game/framework/QorEventManager.h"

#include "engine/core/ProcessState.h"

namespace qor {

EventManager& EventManager::GetInstance() {
    return engine::ProcessState::Get<EventManager>();
}

void EventManager::AddEventListener(const std::string& eventName, const Event_CallBack& listener) {
    Add(eventName, listener, AddRule::Duplicate);
}

}  // namespace qor
