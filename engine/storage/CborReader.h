#pragma once
// CborReader: reads one CBOR document (RFC 8949) straight into a Value, holding it to its
// limits as it goes (DocumentLimits.h). It reads the save record's payload (RecordCodec.h), and
// every form CborWriter writes.
//
// What it takes: unsigned and negative integers of every width (as doubles, rounded as a double
// rounds them), half, single and double floats, texts, arrays and maps of a stated length whose
// keys are texts, false, true and null. What it refuses, naming the byte: binary strings, tags,
// lengths left open (streamed arrays, maps and texts), other simple values, a length that claims
// more bytes than remain, a key repeated within one map, and bytes after the document. Texts are
// taken as the bytes they hold, as the game wrote them.
#include <string_view>

#include "engine/core/DocumentLimits.h"
#include "engine/core/Value.h"

namespace engine {

// Throws DocumentFailure: where (a byte offset into the bytes) and why.
Value ReadCbor(std::string_view bytes, const DocumentLimits& limits);

}  // namespace engine
