// WindowMode of a build with a window: loads the window's library (holegame-window.so, beside
// the executable) the first time a window is asked for.
#include <dlfcn.h>

#include <filesystem>

#include "app/WindowMode.h"

namespace {

constexpr const char* kLibraryName = "holegame-window.so";

struct Loaded {
    const WindowLibrary* library = nullptr;
    std::string failure;  // why there is none
};

Loaded Load() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string path =
        (ec ? std::filesystem::path(kLibraryName) : self.parent_path() / kLibraryName).string();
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
