/*
 * Looks among the fonts installed on the desktop for one that can draw a given text, asking
 * fontconfig for its best match to a few queries in order of preference. A best match may be a
 * font of another family altogether, so a match counts only when its own character set covers the
 * whole text. The first that passes gives its file and face index; when none does, the result is
 * empty.
 */
#include "engine/render/CjkFont.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>

namespace engine {
namespace {

// One character of UTF-8 at `text[at]`; advances `at`. Broken bytes read as U+FFFD.
FcChar32 NextChar(std::string_view text, std::size_t& at) {
    FcChar32 c = 0;
    const int len = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data() + at), &c,
                                 static_cast<int>(text.size() - at));
    // A failed decode still moves on one byte, so the loop in Covers ends on any input.
    at += len > 0 ? static_cast<std::size_t>(len) : 1;
    return len > 0 ? c : 0xFFFD;
}

bool Covers(FcPattern* font, std::string_view text) {
    FcCharSet* chars = nullptr;
    // The set belongs to the pattern and is not freed here.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) {
        return false;
    }
    for (std::size_t at = 0; at < text.size();) {
        if (!FcCharSetHasChar(chars, NextChar(text, at))) {
            return false;
        }
    }
    return true;
}

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

}  // namespace

std::optional<FontFile> FindCjkFont(std::string_view mustCover) {
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        return std::nullopt;
    }
    constexpr std::array kQueries{"WenQuanYi Micro Hei", "sans-serif:lang=zh-cn", ":lang=zh-cn"};
    for (const char* query : kQueries) {
        std::unique_ptr<FcPattern, PatternDeleter> pattern(
            FcNameParse(reinterpret_cast<const FcChar8*>(query)));
        if (!pattern) {
            continue;
        }
        // Both substitutions must run before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result = FcResultNoMatch;
        std::unique_ptr<FcPattern, PatternDeleter> match(
            FcFontMatch(config.get(), pattern.get(), &result));
        FcChar8* file = nullptr;
        int index = 0;
        if (match && Covers(match.get(), mustCover) &&
            FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
            // A font without an index keeps 0, the first face; collection files hold several.
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            return FontFile{reinterpret_cast<const char*>(file), index};
        }
    }
    return std::nullopt;
}

}  // namespace engine
