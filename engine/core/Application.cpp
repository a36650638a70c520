/*
 * Holds the process-wide platform and focus, the listeners told of focus changes, and the named
 * stores. SetFocused passes a change on to the listeners; Quit flushes the stores and then asks
 * the current world to quit, while Shutdown closes them.
 */
#include "engine/core/Application.h"

#include <map>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct AppState {
    Platform platform = Platform::Android;
    bool focused = true;
};

Platform& CurrentPlatform() {
    return ProcessState::Get<AppState>().platform;
}
bool& Focused() {
    return ProcessState::Get<AppState>().focused;
}

struct StoreHooks {
    std::map<std::string, Application::Store> stores;
};

std::map<std::string, Application::Store>& Stores() {
    return ProcessState::Lasting<StoreHooks>().stores;
}

// Listeners belong to live systems, which remove themselves: a reset leaves them in place.
struct FocusListeners {
    std::map<int, std::function<void(bool)>> listeners;
    int lastId = 0;
};

FocusListeners& Focus() {
    return ProcessState::Lasting<FocusListeners>();
}

}  // namespace

Platform Application::platform() {
    return CurrentPlatform();
}

void Application::SetPlatform(Platform platform) {
    CurrentPlatform() = platform;
}

bool Application::isFocused() {
    return Focused();
}

void Application::SetFocused(bool focused) {
    // Listeners hear changes only, so one added later must read isFocused() for itself, as
    // AudioSystem's constructor does.
    if (Focused() == focused) {
        return;
    }
    // Stored before the calls, so a listener that asks isFocused() gets the new value.
    Focused() = focused;
    const auto listeners = Focus().listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners) {
        listener(focused);
    }
}

int Application::AddFocusListener(std::function<void(bool focused)> listener) {
    FocusListeners& focus = Focus();
    // Ids start at 1 and are not reused after a removal. The map is ordered by id, so listeners
    // are called in the order they were added.
    focus.listeners.emplace(++focus.lastId, std::move(listener));
    return focus.lastId;
}

void Application::RemoveFocusListener(int id) {
    Focus().listeners.erase(id);
}

std::optional<Platform> Application::ParsePlatform(std::string_view name) {
    return EnumValueOf<Platform>(name);
}

std::string Application::persistentDataPath() {
    // Callers write files into it right away; a folder that cannot be made is reported by
    // those writes, naming the file.
    DataFolder::Create();
    return DataFolder::Path();
}

// A second store under the same name replaces the first.
void Application::RegisterStore(const std::string& name, Store store) {
    Stores()[name] = std::move(store);
}

void Application::Quit() {
    // Flushing happens even with no current world. The stores stay registered and open, in name
    // order, for Shutdown to close.
    for (const auto& [name, store] : Stores()) {
        store.flush();
    }
    if (World* world = World::CurrentOrNull()) {
        world->RequestQuit();
    }
}

void Application::Shutdown() {
    for (const auto& [name, store] : Stores()) {
        store.close();
    }
}

}  // namespace engine
