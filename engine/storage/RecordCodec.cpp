/*
 * Turns a Value tree into a framed binary record and back. A record is a header of four 4-byte
 * fields (magic, version, payload length, payload CRC-32) followed by the value as CBOR. Encode
 * measures the tree against the limits before converting it, and Decode has CheckHeader accept the
 * frame before the parser sees a payload byte. WriteFile and ReadFile put AtomicFile around the
 * two, and refusals are returned as error text.
 */
#include "engine/storage/RecordCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/detail/ValueSax.h"
#include "engine/storage/Crc32.h"

namespace engine {
namespace {

// Ordered, so a record keeps its members in the order the game wrote them.
using json = nlohmann::ordered_json;

// Four characters without a terminating NUL, so it is handled by sizeof and not as a C string.
constexpr char kMagic[4] = {'H', 'R', 'E', 'C'};

// Writes the low byte first whatever the machine's byte order: 0x0102 becomes 02 01 00 00. GetU32
// is its exact inverse.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
    }
}

std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast through unsigned char stops a byte of 0x80 or more from being sign-extended and
        // filling the higher bits. The caller must make sure that four bytes exist from `at`.
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    }
    return v;
}

std::string Hex(std::uint32_t v) {
    // Room for "0x", eight digits and the NUL.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

// Counts values and depth the way the decoder will, so that Encode never writes a record that
// Decode refuses.
struct Measure {
    std::size_t values = 0;
    int depth = 0;
};

// The level is the number of containers around a value, 0 for the root. For {"a": [1, 2]} the
// object, the array and the two numbers make 4 values, and the array at level 1 makes the depth 2.
// Member names are not counted.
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
        for (const Value::Member& member : value.asObject()) {
            MeasureValue(member.second, level + 1, m);
        }
    }
}

// Whole numbers travel as CBOR integers (compact, exact); the rest as floats.
json ToJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.asBool();
        case Value::Kind::Number: {
            const double n = value.asNumber();
            // The bound of 2^62 keeps the cast well inside int64_t, and NaN and infinities fail
            // isfinite. Negative zero stays a float because the integer 0 would lose its sign. So
            // 3.0 travels as the integer 3, and 2.5 as a float.
            const bool whole = std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 0x1p62 &&
                               !(n == 0.0 && std::signbit(n));
            return whole ? json(static_cast<std::int64_t>(n)) : json(n);
        }
        case Value::Kind::String:
            return value.asString();
        case Value::Kind::Array: {
            json array = json::array();
            for (const Value& item : value.asArray()) {
                array.push_back(ToJson(item));
            }
            return array;
        }
        case Value::Kind::Object: {
            json object = json::object();
            for (const Value::Member& member : value.asObject()) {
                object[member.first] = ToJson(member.second);
            }
            return object;
        }
    }
    return nullptr;
}

// Returns an empty text when the frame is good. The size test has to precede the reads at fixed
// offsets, and the version is judged before length and checksum so that a newer record is reported
// as newer rather than as damaged.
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
    // An exact match catches both a cut-off record and extra bytes after it: a header saying 100
    // with 90 or 110 bytes following is refused.
    if (length != payload) {
        return "header says " + std::to_string(length) + " payload bytes but " +
               std::to_string(payload) + " follow it";
    }
    const std::uint32_t stored = GetU32(bytes, 12);
    // Covers the payload alone; the other header fields have tests of their own above.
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
    const std::vector<std::uint8_t> payload = json::to_cbor(ToJson(value));
    // The size is known only after encoding, so this limit is tested last, with the header counted
    // in, as CheckHeader counts it.
    if (kHeaderBytes + payload.size() > limits.maxBytes) {
        return {{},
                "record of " + std::to_string(kHeaderBytes + payload.size()) +
                    " bytes is over the limit of " + std::to_string(limits.maxBytes)};
    }
    EncodedRecord out;
    out.bytes.reserve(kHeaderBytes + payload.size());
    // The order of these fields must match the offsets 0, 4, 8 and 12 that CheckHeader reads.
    out.bytes.append(kMagic, sizeof kMagic);
    PutU32(out.bytes, kVersion);
    PutU32(out.bytes, static_cast<std::uint32_t>(payload.size()));
    PutU32(out.bytes, Crc32(payload.data(), payload.size()));
    out.bytes.append(payload.begin(), payload.end());
    return out;
}

DecodedRecord RecordCodec::Decode(std::string_view bytes, std::string_view source,
                                  const RecordLimits& limits) {
    const std::string name(source);
    if (std::string header = CheckHeader(bytes, limits); !header.empty()) {
        return {{}, name + ": " + header};
    }
    const std::string_view payload = bytes.substr(kHeaderBytes);
    detail::SaxLimits saxLimits;
    saxLimits.maxDepth = limits.maxDepth;
    saxLimits.maxValues = limits.maxValues;
    detail::ValueSax<json> builder(saxLimits);
    bool ok = false;
    try {
        // The reader can throw even when told not to (a huge declared container size), and a
        // broken record must never escape as an exception.
        ok = json::sax_parse(payload.begin(), payload.end(), &builder, json::input_format_t::cbor,
                             true);
    } catch (const std::exception& e) {
        return {{}, name + ": malformed payload: " + e.what()};
    }
    // Either side can end the parse: the reader at malformed CBOR or the builder through its own
    // failure. The builder's account is preferred because it has a message and sometimes a byte
    // offset.
    if (!ok || builder.failure()) {
        if (!builder.failure()) {
            return {{}, name + ": malformed payload"};
        }
        const detail::SaxFailure& why = *builder.failure();
        const std::string at =
            why.offset == detail::SaxFailure::kNoOffset
                ? ""
                : "malformed payload at byte " + std::to_string(why.offset) + ": ";
        return {{}, name + ": " + at + why.message};
    }
    return {builder.Take(), {}};
}

FileStatus RecordCodec::WriteFile(const std::string& path, const Value& value) {
    const EncodedRecord record = Encode(value);
    // A value that cannot be encoded returns before AtomicFile is called, so an existing file at
    // this path is left alone.
    if (!record.ok()) {
        return {path + ": " + record.error};
    }
    return AtomicFile::Write(path, record.bytes);
}

DecodedRecord RecordCodec::ReadFile(const std::string& path, const RecordLimits& limits) {
    // The byte limit is handed to the read as well, ahead of the same test in CheckHeader.
    const FileRead file = AtomicFile::Read(path, limits.maxBytes);
    if (!file.ok()) {
        return {{}, file.error};
    }
    return Decode(file.bytes, path, limits);
}

}  // namespace engine
