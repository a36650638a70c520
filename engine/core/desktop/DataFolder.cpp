// The data folder on the desktop: the XDG data home, on a file system that keeps what is
// written.
#include "engine/core/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "holegame";

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    return ".";
}

}  // namespace

std::string DataFolder::DefaultPath() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / kGameFolder).string();
    }
    return (fs::path(HomeFolder()) / ".local" / "share" / kGameFolder).string();
}

void DataFolder::Persist() {}

}  // namespace engine
