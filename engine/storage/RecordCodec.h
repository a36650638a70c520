#pragma once
// RecordCodec: the save file's self-describing binary record.
//
// A record is a 16-byte header followed by a CBOR payload holding one Value (CborWriter.h,
// CborReader.h):
//   bytes 0..3    magic "HREC"
//   bytes 4..7    format version, little endian (this build writes and reads version 1)
//   bytes 8..11   payload length in bytes, little endian
//   bytes 12..15  CRC-32 of the payload, little endian
// Decoding checks every part of the header, the checksum and the limits below before it builds
// anything, and hands back a Value only when the whole record read cleanly: a damaged record is
// an error, never a partly filled value. Binary strings are not part of the format.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

struct RecordLimits {
    std::size_t maxBytes = 1u << 20;  // whole record, header included
    int maxDepth = 32;                // nested arrays and objects
    std::size_t maxValues = 1u << 16;
};

struct EncodedRecord {
    std::string bytes;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

struct DecodedRecord {
    Value value;
    std::string error;  // "<source>: <what>" on failure; value is then null
    bool ok() const { return error.empty(); }
};

class RecordCodec {
  public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::size_t kHeaderBytes = 16;

    // Fails only for a value the decoder would refuse (too large, too deep, too many values).
    static EncodedRecord Encode(const Value& value, const RecordLimits& limits = {});
    // `source` names the bytes in errors (a file path, "fuzz").
    static DecodedRecord Decode(std::string_view bytes, std::string_view source,
                                const RecordLimits& limits = {});

    // The record as a file: encoded and written atomically / read and decoded.
    static FileStatus WriteFile(const std::string& path, const Value& value);
    static DecodedRecord ReadFile(const std::string& path, const RecordLimits& limits = {});
};

}  // namespace engine
