/*
 * Finds a pattern in an object's name by lowering the name, searching its bytes and turning the
 * byte offset found into a UTF-16 index. The matcher logs that index, or the pattern when nothing
 * is found.
 */
#include "game/channel/ObjectNameMatch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

// UTF-16 code units of the UTF-8 text: a four-byte sequence is a surrogate pair, every other
// character one unit. A stray byte counts as one unit, as a replacement character would.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
        }
        // Takes continuation bytes only while they really follow, so a cut-off sequence counts as
        // one unit and the scan resumes at the byte that broke it. At least one byte is taken, so
        // the loop ends.
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            ++taken;
        }
        units += (taken == length && length == 4) ? 2 : 1;
        i += taken;
    }
    return units;
}

}  // namespace

std::string AsciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::optional<int> FindInLowerName(std::string_view name, std::string_view pattern) {
    const std::string lower = AsciiLower(std::string(name));
    // The pattern is not lowered: one holding A-Z never matches. An empty one matches at 0.
    const std::size_t at = lower.find(pattern);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // In "éBtn" the pattern "btn" starts at byte 2, which gives index 1.
    return Utf16Length(std::string_view(lower).substr(0, at));
}

bool MatchObjectName(const engine::GameObject& object, std::string_view pattern) {
    const std::optional<int> at = FindInLowerName(object.name(), pattern);
    if (!at) {
        engine::Log::Info("匹配不到" + std::string(pattern));
        return false;
    }
    engine::Log::Info("Found match at position " + engine::ToText(*at));
    return true;
}
