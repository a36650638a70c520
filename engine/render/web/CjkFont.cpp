// The Chinese font in the browser: the page ships it, cut to the characters the game uses
// (web/CutFont.cmake), at a fixed place in its data. There is no font list to ask.
#include "engine/render/CjkFont.h"

#include <filesystem>

namespace engine {

std::optional<FontFile> FindCjkFont(std::string_view) {
    constexpr const char* kShipped = "/fonts/cjk.ttf";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kShipped, ec)) {
        return std::nullopt;
    }
    return FontFile{kShipped, 0};
}

}  // namespace engine
