#pragma once
// CborWriter: one Value as CBOR (RFC 8949), in the shortest form of each item: whole numbers
// of magnitude below 2^62 as integers (exact and compact), other numbers as the narrowest float
// that holds them exactly (not-a-number and the infinities as half floats), texts, arrays and
// maps of a stated length, maps in the Value's member order. Every form it writes, CborReader
// reads back to the same Value. The save record's payload (RecordCodec.h).
#include <string>

#include "engine/core/Value.h"

namespace engine {

// Appends `value` to `out`.
void WriteCbor(const Value& value, std::string& out);

}  // namespace engine
