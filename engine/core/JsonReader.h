#pragma once
// JsonReader: reads one JSON document (RFC 8259) straight into a Value, checking limits as it
// goes, so a deeply nested or oversized document can neither recurse nor allocate without bound.
// It is the reader behind ParseJson (SceneFile.h), which adds the file's name and the line and
// column to a failure.
//
// What it refuses besides broken syntax: keys repeated within one object (always a mistake in a
// file we wrote or a hand edit), texts that are not UTF-8 (escapes included: a lone surrogate),
// control characters inside texts, and numbers beyond a double's range. Numbers are doubles; an
// integer zero written "-0" is +0. A UTF-8 byte order mark before the document is skipped.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

struct JsonLimits {
    int maxDepth = 64;                  // arrays and objects open at once
    std::size_t maxString = 16u << 10;  // bytes of a text or a key, as read
    std::size_t maxValues = 1u << 20;   // values in all, containers included
};

// Thrown by ReadJson: where (a byte offset into the text) and why.
struct JsonFailure {
    std::size_t offset;
    std::string message;
};

Value ReadJson(std::string_view text, const JsonLimits& limits);

}  // namespace engine
