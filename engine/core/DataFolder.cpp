/*
 * Resolves the data folder and creates it on request. The override is held in ProcessState, and an
 * empty one means the platform's default.
 */
#include "engine/core/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct OverridePath {
    std::string path;
};

std::string& Override() {
    return ProcessState::Get<OverridePath>().path;
}

}  // namespace

std::string DataFolder::Path() {
    return Override().empty() ? DefaultPath() : Override();
}

void DataFolder::SetPath(std::string path) {
    Override() = std::move(path);
}

std::string DataFolder::Create() {
    const std::string path = Path();
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories also returns false for a folder that already exists, so failure is read
    // from ec instead.
    if (ec) {
        return "cannot create the data folder '" + path + "': " + ec.message();
    }
    if (!fs::is_directory(path, ec)) {
        return "the data folder '" + path + "' is not a folder";
    }
    return {};
}

}  // namespace engine
