/*
 * Turns a Value tree into CBOR bytes by walking it depth first and appending to the caller's
 * string. Texts, containers and whole numbers start with a head from PutHead, while null, booleans
 * and floats write their initial byte directly. A container's count goes out before its contents,
 * so bytes already written are never revisited.
 */
#include "engine/storage/CborWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/storage/CborMajor.h"

namespace engine {
namespace {

using namespace cbor;

// Shifts the highest wanted byte down first: 500 in 2 bytes gives 01 F4. Bits above the requested
// width are dropped, so callers pick a width that fits.
void PutBigEndian(std::string& out, std::uint64_t n, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<char>((n >> (8 * i)) & 0xFFu));
    }
}

// A data item's head: its major type and its argument, in the fewest bytes.
void PutHead(std::string& out, unsigned major, std::uint64_t argument) {
    const auto initial = [&](unsigned info) {
        out.push_back(static_cast<char>(major << 5 | info));
    };
    // Arguments up to 23 sit in the initial byte's low five bits; 24 to 27 there announce 1, 2, 4
    // or 8 following bytes. With major type 0, 500 becomes 19 01 F4.
    if (argument < 24) {
        initial(static_cast<unsigned>(argument));
    } else if (argument <= 0xFF) {
        initial(24);
        PutBigEndian(out, argument, 1);
    } else if (argument <= 0xFFFF) {
        initial(25);
        PutBigEndian(out, argument, 2);
    } else if (argument <= 0xFFFFFFFF) {
        initial(26);
        PutBigEndian(out, argument, 4);
    } else {
        initial(27);
        PutBigEndian(out, argument, 8);
    }
}

// The magnitude bound keeps the cast to int64 in PutNumber defined. Negative zero is turned away
// because an integer would lose its sign.
bool Whole(double n) {
    return std::isfinite(n) && n == std::trunc(n) && std::abs(n) < 0x1p62 &&
           !(n == 0.0 && std::signbit(n));
}

void PutNumber(std::string& out, double n) {
    if (Whole(n)) {
        const auto i = static_cast<std::int64_t>(n);
        if (i >= 0) {
            PutHead(out, kUnsigned, static_cast<std::uint64_t>(i));
        } else {
            // CBOR stores a negative integer as -1 minus its value, so -1 is written as 0 and -500
            // as 499.
            PutHead(out, kNegative, static_cast<std::uint64_t>(-1 - i));
        }
        return;
    }
    if (std::isnan(n)) {
        // The explicit length keeps the trailing zero byte, which would otherwise end the literal.
        out.append("\xF9\x7E\x00", 3);
    } else if (std::isinf(n)) {
        out.append(n > 0 ? std::string_view("\xF9\x7C\x00", 3)
                         : std::string_view("\xF9\xFC\x00", 3));
    } else if (std::abs(n) <= std::numeric_limits<float>::max() &&
               static_cast<double>(static_cast<float>(n)) == n) {
        // The range test comes before the narrowing cast, which is undefined for values beyond
        // float. 0.5 survives the round trip and takes this branch; 0.1 does not and is written as
        // a double.
        const float f = static_cast<float>(n);
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        out.push_back('\xFA');
        PutBigEndian(out, bits, 4);
    } else {
        std::uint64_t bits;
        std::memcpy(&bits, &n, sizeof bits);
        out.push_back('\xFB');
        PutBigEndian(out, bits, 8);
    }
}

void PutText(std::string& out, const std::string& text) {
    // The length counts bytes, not characters.
    PutHead(out, kText, text.size());
    out.append(text);
}

}  // namespace

void WriteCbor(const Value& value, std::string& out) {
    switch (value.kind()) {
        case Value::Kind::Null:
            out.push_back('\xF6');
            return;
        case Value::Kind::Bool:
            out.push_back(value.asBool() ? '\xF5' : '\xF4');
            return;
        case Value::Kind::Number:
            PutNumber(out, value.asNumber());
            return;
        case Value::Kind::String:
            PutText(out, value.asString());
            return;
        case Value::Kind::Array:
            PutHead(out, kArray, value.asArray().size());
            for (const Value& item : value.asArray()) {
                WriteCbor(item, out);
            }
            return;
        case Value::Kind::Object:
            // The count is of key and value pairs: two members give 2, though four items follow.
            PutHead(out, kMap, value.asObject().size());
            for (const Value::Member& member : value.asObject()) {
                PutText(out, member.first);
                WriteCbor(member.second, out);
            }
            return;
    }
}

}  // namespace engine
