#include "engine/core/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "holegame";

struct OverridePath {
    std::string path;
};

std::string& Override() { return ProcessState::Get<OverridePath>().path; }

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

std::string DataFolder::Path() {
    if (!Override().empty()) {
        return Override();
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        return (fs::path(xdg) / kGameFolder).string();
    }
    return (fs::path(HomeFolder()) / ".local" / "share" / kGameFolder).string();
}

void DataFolder::SetPath(std::string path) {
    Override() = std::move(path);
}

std::string DataFolder::Create() {
    const std::string path = Path();
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        return "cannot create the data folder '" + path + "': " + ec.message();
    }
    if (!fs::is_directory(path, ec)) {
        return "the data folder '" + path + "' is not a folder";
    }
    return {};
}

}  // namespace engine
