#include "engine/core/Application.h"

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {
namespace {

Platform& CurrentPlatform() {
    static Platform platform = Platform::Android;
    return platform;
}

bool& Focused() {
    static bool focused = true;
    return focused;
}

const bool kRegistered = (ProcessState::OnReset([] {
                              CurrentPlatform() = Platform::Android;
                              Focused() = true;
                          }),
                          true);

}  // namespace

Platform Application::platform() {
    (void)kRegistered;
    return CurrentPlatform();
}

void Application::SetPlatform(Platform platform) {
    CurrentPlatform() = platform;
}

bool Application::isFocused() {
    (void)kRegistered;
    return Focused();
}

void Application::SetFocused(bool focused) {
    Focused() = focused;
}

std::optional<Platform> Application::ParsePlatform(std::string_view name) {
    if (name == "android") {
        return Platform::Android;
    }
    if (name == "desktop") {
        return Platform::Desktop;
    }
    return std::nullopt;
}

std::string Application::persistentDataPath() {
    // Callers write files into it right away; a folder that cannot be made is reported by
    // those writes, naming the file.
    DataFolder::Create();
    return DataFolder::Path();
}

void Application::Quit() {
    PlayerPrefs::Save();
    if (World* world = World::CurrentOrNull()) {
        world->RequestQuit();
    }
}

void Application::Shutdown() {
    PlayerPrefs::Close();
}

}  // namespace engine
