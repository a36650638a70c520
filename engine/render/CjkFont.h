#pragma once
// CjkFont: finds, through fontconfig, a font file that really has the game's Chinese glyphs.
//
// fontconfig always answers a query with its best match, even when that font has no Chinese
// characters at all; the answer is therefore checked for every character of `mustCover`.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a collection (.ttc)
};

// The first of the game's preferred families that covers `mustCover` (UTF-8), or nothing.
std::optional<FontFile> FindCjkFont(std::string_view mustCover);

}  // namespace engine
