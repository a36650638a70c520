#pragma once
// qor::EventManager: the framework's own event bus, the same shape as the game's EventManager
// with its own state. Adding a listener always appends it, so a listener added twice runs twice
// per dispatch; there is no RemoveAllEvent. See EventBus.h for the rest of the contract.
#include <any>
#include <cstdint>
#include <string>

#include "game/framework/EventBus.h"
#include "game/framework/ListenerSet.h"

namespace qor {

using Event_CallBack = ListenerSet;

struct EventArg {
    enum class EventType : std::int32_t { None = 0, Video = 1, Ready = 2 };

    std::string ArgName;
    Event_CallBack CallBack;
};

class EventManager : public EventBus<EventArg> {
  public:
    EventManager() = default;

    static EventManager& GetInstance();

    // No entry: a new entry at the end. Entry found: the listener is appended as it is.
    void AddEventListener(const std::string& eventName, const Event_CallBack& listener);
};

}  // namespace qor
