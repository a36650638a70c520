// WindowMode of a build with a window: loads the window's library (holegame-window.so, beside
// the executable or in the install prefix's lib/holegame) the first time a window is asked for.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/InstallLayout.h"
#include "app/WindowMode.h"

namespace {

constexpr const char* kLibraryName = "holegame-window.so";

struct Loaded {
    const WindowLibrary* library = nullptr;
    std::string failure;  // why there is none
};

Loaded Load() {
    const std::vector<std::string> candidates =
        install_layout::WindowLibraryCandidates(kLibraryName);
    std::string path = candidates.front();
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        if (std::filesystem::exists(candidate, ec)) {
            path = candidate;
            break;
        }
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        return {nullptr, "cannot load the window's library: " + std::string(dlerror())};
    }
    using Entry = const WindowLibrary* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "HoleGameWindowLibrary"));
    if (!entry) {
        return {nullptr, "the window's library " + path + " has no entry point"};
    }
    return {entry(), {}};
}

// The library's entry points, or nullptr with the reason in `error`; loaded once.
const WindowLibrary* Library(std::string& error) {
    static const Loaded loaded = Load();
    error = loaded.failure;
    return loaded.library;
}

}  // namespace

std::string WindowMode::Unavailable() {
    std::string error;
    const WindowLibrary* library = Library(error);
    return library ? library->unavailable() : error;
}

bool WindowMode::FramesOutliveRun() {
    std::string error;
    const WindowLibrary* library = Library(error);
    return library && library->framesOutliveRun();
}

std::unique_ptr<WindowMode> WindowMode::Open(const Options& options, std::string& error) {
    const WindowLibrary* library = Library(error);
    return library ? library->open(options, error) : nullptr;
}
