/*
 * Writes a Value as JSON text into one growing string. AppendValue walks the value recursively and
 * sends texts and object keys through AppendJsonString, which escapes control characters and
 * checks UTF-8 sequence by sequence. Nothing is put between items but commas and colons, so the
 * text stays on one line.
 */
#include "sdk/JsonText.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Text.h"

namespace PublisherSdk {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the byte starts none
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t b = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    std::uint32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes from 0xF5 up would lead past
    // U+10FFFF, so none of them is accepted as a first byte.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2, min = 0x80, code = b & 0x1Fu;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, min = 0x800, code = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, min = 0x10000, code = b & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; testing this first keeps the loop
    // below inside the text.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E6 9E 9C goes from 0x6 to 0x19E to 0x679C.
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    // Catches what the byte patterns let through: E0 80 80 decodes to 0, below the minimum 0x800
    // for three bytes, and ED A0 80 decodes to the surrogate 0xD800.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Appends to the caller's string, so nested arrays and objects share one buffer. The recursion
// goes as deep as the value is nested.
void AppendValue(std::string& out, const engine::Value& value) {
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Bool:
            out += value.asBool() ? "true" : "false";
            break;
        case Kind::Number:
            out += std::isfinite(value.asNumber()) ? engine::ToText(value.asNumber()) : "null";
            break;
        case Kind::String:
            AppendJsonString(out, value.asString());
            break;
        case Kind::Array: {
            out += '[';
            bool first = true;
            for (const engine::Value& item : value.asArray()) {
                // The comma goes before each item but the first, so there is no trailing one and
                // an empty array becomes [].
                out += first ? "" : ",";
                first = false;
                AppendValue(out, item);
            }
            out += ']';
            break;
        }
        case Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.asObject()) {
                out += first ? "" : ",";
                first = false;
                AppendJsonString(out, key);
                out += ':';
                AppendValue(out, item);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // This branch moves i by a whole sequence itself, so it has to skip the ++i at the end of
        // the loop.
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

std::string ToJsonText(const engine::Value& value) {
    std::string out;
    AppendValue(out, value);
    return out;
}

}  // namespace PublisherSdk
