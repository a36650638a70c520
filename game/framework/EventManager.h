#pragma once
// EventManager: the game's process-wide publish/subscribe bus keyed by event name. The game's
// one event is "ShowPush" with the payload bool true: closing a full-screen overlay tells the
// level manager to bring the floating mini-video ad back.
//
// Adding a listener that is already registered under the name moves it to the end of the call
// order (it is held once per name). See EventBus.h for the rest of the contract.
#include <any>
#include <cstdint>
#include <string>

#include "game/framework/EventBus.h"
#include "game/framework/ListenerSet.h"

// A listener takes the payload (`_data`, possibly empty); a value is one or more listeners.
using Event_CallBack = ListenerSet;

// One registration entry: an event name and its listeners, never empty while in the bus.
struct EventArg {
    // Kinds of events; the bus keys on names only and does not read it.
    enum class EventType : std::int32_t { None = 0, Video = 1, Ready = 2 };

    std::string ArgName;
    Event_CallBack CallBack;
};

class EventManager : public EventBus<EventArg> {
  public:
    EventManager() = default;

    // The default bus, created on first use; it survives scene loads.
    static EventManager& GetInstance();

    // No entry: a new entry at the end. Entry found: the listener's earlier copy is taken out
    // and the listener appended, so re-adding it makes it the last to be called.
    void AddEventListener(const std::string& eventName, const Event_CallBack& listener);
    // Drops every entry, last to first.
    void RemoveAllEvent();
};
