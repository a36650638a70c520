#pragma once
// JsonReader: reads one JSON document (RFC 8259) straight into a Value, holding it to its
// limits as it goes (DocumentLimits.h).
// It is the reader behind ParseJson (SceneFile.h), which adds the file's name and the line and
// column to a failure.
//
// What it refuses besides broken syntax: keys repeated within one object (always a mistake in a
// file we wrote or a hand edit), texts that are not UTF-8 (escapes included: a lone surrogate),
// control characters inside texts, and numbers beyond a double's range. Numbers are doubles; an
// integer zero written "-0" is +0. A UTF-8 byte order mark before the document is skipped.
#include <string_view>

#include "engine/core/DocumentLimits.h"
#include "engine/core/Value.h"

namespace engine {

// Throws DocumentFailure: where (a byte offset into the text) and why.
Value ReadJson(std::string_view text, const DocumentLimits& limits);

}  // namespace engine
