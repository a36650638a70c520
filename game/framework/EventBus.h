#pragma once
// EventBus<Arg>: the shared workings of the game's two event buses (EventManager and
// qor::EventManager), which keep one entry per event name in the order the names were first
// registered. They differ only in what adding an already registered listener does, which each
// bus chooses when it calls Add.
//
// An entry's set is never empty while it is in the bus. Listeners whose target was destroyed
// are dropped from an entry whenever the entry is looked up, so they are never called and an
// entry left with none goes away. A dispatch calls the set as it stood when the dispatch began.
#include <any>
#include <string>
#include <vector>

#include "game/framework/ListenerSet.h"

template <class Arg>
class EventBus {
  public:
    std::vector<Arg> callbackList;

    // Removes the last occurrence of `listener` from the name's set; an emptied set drops the
    // entry. An unknown name does nothing.
    void RemoveEventListener(const std::string& eventName, const ListenerSet& listener) {
        Arg* entry = Find(eventName);
        if (!entry) {
            return;
        }
        entry->CallBack.RemoveLast(listener);
        if (entry->CallBack.empty()) {
            callbackList.erase(callbackList.begin() + (entry - callbackList.data()));
        }
    }

    // Calls the name's listeners in order with `sender`. An unknown name does nothing; an
    // exception from a listener ends the dispatch and reaches the caller.
    void DispatchEvent(const std::string& eventName, const std::any& sender) {
        Arg* entry = Find(eventName);
        if (!entry) {
            return;
        }
        const ListenerSet snapshot = entry->CallBack;
        snapshot(sender);
    }

  protected:
    enum class AddRule {
        MoveToEnd,  // an earlier copy is taken out first: a listener is held once per name
        Duplicate,  // appended as it is: adding twice makes it run twice
    };

    void Add(const std::string& eventName, const ListenerSet& listener, AddRule rule) {
        Arg* entry = Find(eventName);
        if (!entry) {
            Arg fresh;
            fresh.ArgName = eventName;
            fresh.CallBack = listener;
            fresh.CallBack.DropDead();
            if (!fresh.CallBack.empty()) {
                callbackList.push_back(std::move(fresh));
            }
            return;
        }
        if (rule == AddRule::MoveToEnd) {
            entry->CallBack.RemoveLast(listener);
        }
        entry->CallBack.Append(listener);
        entry->CallBack.DropDead();
    }

    // Takes every entry out, last to first, by removing its whole set.
    void RemoveAll() {
        for (std::size_t i = callbackList.size(); i-- > 0;) {
            if (i >= callbackList.size()) {
                continue;
            }
            Arg& entry = callbackList[i];
            entry.CallBack.DropDead();
            const std::string name = entry.ArgName;
            const ListenerSet whole = entry.CallBack;
            RemoveEventListener(name, whole);
        }
    }

  private:
    // The entry of that name (exact, case-sensitive), after dropping its dead listeners.
    Arg* Find(const std::string& eventName) {
        for (std::size_t i = 0; i < callbackList.size(); ++i) {
            Arg& entry = callbackList[i];
            if (entry.ArgName != eventName) {
                continue;
            }
            entry.CallBack.DropDead();
            if (entry.CallBack.empty()) {
                callbackList.erase(callbackList.begin() + static_cast<std::ptrdiff_t>(i));
                return nullptr;
            }
            return &entry;
        }
        return nullptr;
    }
};
