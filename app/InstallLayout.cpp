#include "app/InstallLayout.h"

#include <filesystem>

namespace install_layout {

std::string ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

std::string DefaultContentFolder() {
    // HOLE_CONTENT_DIR is relative to the executable's folder on the desktop, and absolute in
    // the browser (the page's packed data).
    return (std::filesystem::path(ExecutableFolder()) / HOLE_CONTENT_DIR)
        .lexically_normal()
        .string();
}

std::vector<std::string> WindowLibraryCandidates(const std::string& fileName) {
    const std::filesystem::path folder = ExecutableFolder();
    return {(folder / fileName).string(),
            (folder / ".." / "lib" / "holegame" / fileName).lexically_normal().string()};
}

}  // namespace install_layout
