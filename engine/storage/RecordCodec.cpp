/*
 * Converts a Value to a self-checking binary record and back, in memory or through a file. A
 * record is a header of magic, version, payload length and payload CRC-32, followed by the value
 * as CBOR. Encoding measures the value against the limits before it writes any bytes, then fills
 * in the header last. Decoding runs the other way: the payload is parsed only once every header
 * check has passed. Failures come back as text in the result, and the file functions wrap the same
 * two paths around AtomicFile.
 */
#include "engine/storage/RecordCodec.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/MemberKeys.h"
#include "engine/storage/CborReader.h"
#include "engine/storage/CborWriter.h"
#include "engine/storage/Crc32.h"

namespace engine {
namespace {

// Four characters with no terminating zero, so sizeof is exactly the length compared and written.
constexpr char kMagic[4] = {'H', 'R', 'E', 'C'};

// Appends the lowest byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    }
}

// The caller must make sure that at + 4 bytes exist. The cast through unsigned char keeps a byte
// such as 0x80 from being sign-extended over the higher bytes.
std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return v;
}

// The buffer holds "0x", eight digits and the terminating zero: 11 characters.
std::string Hex(std::uint32_t v) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

// Counts values and depth the way the decoder will, and finds a key repeated in one object, so
// that Encode never writes a record that Decode refuses.
struct Measure {
    std::size_t values = 0;
    int depth = 0;
    std::optional<std::string> repeatedKey;  // the empty key may be the one repeated
};

// `level` is the number of containers around this value. Containers count as values too, but keys
// do not: {"a": [1, 2]} gives 4 values and depth 2, while a lone number gives 1 and 0.
void MeasureValue(const Value& value, int level, Measure& m) {
    ++m.values;
    if (value.isArray() || value.isObject()) {
        m.depth = std::max(m.depth, level + 1);
    }
    if (value.isArray()) {
        for (const Value& item : value.asArray()) {
            MeasureValue(item, level + 1, m);
        }
    } else if (value.isObject()) {
        const std::span<const Value::Member> members = value.asObject();
        MemberKeys keys;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Each key is looked up against the members before it. Only the first repeat found is
            // kept, for the error message.
            if (keys.Repeated(members.first(i), members[i].first) && !m.repeatedKey) {
                m.repeatedKey = members[i].first;
            }
            MeasureValue(members[i].second, level + 1, m);
        }
    }
}

// Returns an empty string when the header is good. The size test must precede the fixed-offset
// reads, and the version is judged before length and checksum so that a newer record is reported
// as newer, not as damaged.
std::string CheckHeader(std::string_view bytes, const RecordLimits& limits) {
    if (bytes.size() > limits.maxBytes) {
        return "record of " + std::to_string(bytes.size()) + " bytes is over the limit of " +
               std::to_string(limits.maxBytes);
    }
    if (bytes.size() < RecordCodec::kHeaderBytes) {
        return "truncated record: " + std::to_string(bytes.size()) +
               " bytes, the header alone is " + std::to_string(RecordCodec::kHeaderBytes);
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        return "not a record (bad magic)";
    }
    const std::uint32_t version = GetU32(bytes, 4);
    if (version > RecordCodec::kVersion) {
        return "record version " + std::to_string(version) + " is newer than this game reads (" +
               std::to_string(RecordCodec::kVersion) + ")";
    }
    if (version != RecordCodec::kVersion) {
        return "unknown record version " + std::to_string(version);
    }
    const std::size_t payload = bytes.size() - RecordCodec::kHeaderBytes;
    const std::uint32_t length = GetU32(bytes, 8);
    // The match must be exact, so a cut-off payload and extra trailing bytes are both refused.
    if (length != payload) {
        return "header says " + std::to_string(length) + " payload bytes but " +
               std::to_string(payload) + " follow it";
    }
    const std::uint32_t stored = GetU32(bytes, 12);
    // The checksum covers the payload alone; the header fields have their own tests above.
    const std::uint32_t actual = Crc32(bytes.substr(RecordCodec::kHeaderBytes));
    if (stored != actual) {
        return "checksum mismatch (stored " + Hex(stored) + ", computed " + Hex(actual) + ")";
    }
    return {};
}

}  // namespace

EncodedRecord RecordCodec::Encode(const Value& value, const RecordLimits& limits) {
    Measure m;
    MeasureValue(value, 0, m);
    // Limits are inclusive: a record with exactly maxValues values passes.
    if (m.values > limits.maxValues) {
        return {{},
                "record has " + std::to_string(m.values) + " values, over the limit of " +
                    std::to_string(limits.maxValues)};
    }
    if (m.depth > limits.maxDepth) {
        return {{},
                "record is nested " + std::to_string(m.depth) + " levels deep, over the limit of " +
                    std::to_string(limits.maxDepth)};
    }
    if (m.repeatedKey) {
        return {{}, "record repeats the key '" + *m.repeatedKey + "' in one object"};
    }
    // The payload is written after room for the header, which is filled in once its length and
    // checksum are known.
    EncodedRecord out;
    out.bytes.assign(kHeaderBytes, '\0');
    WriteCbor(value, out.bytes);
    if (out.bytes.size() > limits.maxBytes) {
        return {{},
                "record of " + std::to_string(out.bytes.size()) + " bytes is over the limit of " +
                    std::to_string(limits.maxBytes)};
    }
    // This view points into out.bytes, so the length and checksum must be taken from it before the
    // replace below changes that string.
    const std::string_view payload = std::string_view(out.bytes).substr(kHeaderBytes);
    std::string header(kMagic, sizeof kMagic);
    PutU32(header, kVersion);
    PutU32(header, static_cast<std::uint32_t>(payload.size()));
    PutU32(header, Crc32(payload));
    out.bytes.replace(0, kHeaderBytes, header);
    return out;
}

// `source` serves only to prefix error messages.
DecodedRecord RecordCodec::Decode(std::string_view bytes, std::string_view source,
                                  const RecordLimits& limits) {
    const std::string name(source);
    if (std::string header = CheckHeader(bytes, limits); !header.empty()) {
        return {{}, name + ": " + header};
    }
    // A text is bounded by the record's size alone, as it always was.
    const DocumentLimits payloadLimits{limits.maxDepth, std::numeric_limits<std::size_t>::max(),
                                       limits.maxValues};
    try {
        // ReadCbor is given the payload without its header, so a failure's offset counts from the
        // first payload byte.
        return {ReadCbor(bytes.substr(kHeaderBytes), payloadLimits), {}};
    } catch (const DocumentFailure& failure) {
        return {
            {},
            name + ": payload at byte " + std::to_string(failure.offset) + ": " + failure.message};
    }
}

// A value that cannot be encoded under the default limits returns before AtomicFile is called, so
// the file at `path` is not touched.
FileStatus RecordCodec::WriteFile(const std::string& path, const Value& value) {
    const EncodedRecord record = Encode(value);
    if (!record.ok()) {
        return {path + ": " + record.error};
    }
    return AtomicFile::Write(path, record.bytes);
}

DecodedRecord RecordCodec::ReadFile(const std::string& path, const RecordLimits& limits) {
    // The size limit goes to the read as well, ahead of the same check in Decode.
    const FileRead file = AtomicFile::Read(path, limits.maxBytes);
    if (!file.ok()) {
        return {{}, file.error};
    }
    return Decode(file.bytes, path, limits);
}

}  // namespace engine
