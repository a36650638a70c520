/*
 * Decodes one CBOR item and everything nested in it into a Value by recursive descent, refusing
 * byte strings, tags, open lengths, undefined, and map keys that repeat or are not text. ReadItem
 * reads a head and chooses the reader for its type; arrays and maps call it again one level
 * deeper. All of them share one position, which only moves forward, and one budget holding the
 * caller's limits. An error leaves as a thrown DocumentFailure with a byte offset, so no partly
 * built document is returned.
 */
#include "engine/storage/CborReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/MemberKeys.h"
#include "engine/storage/CborMajor.h"

namespace engine {
namespace {

using namespace cbor;

constexpr unsigned kOpenLength = 31;  // additional information of a length left open

// A data item's first bytes: its type and its argument (a number, a length or a count).
struct Head {
    std::size_t at;  // offset of the initial byte
    unsigned major;
    unsigned info;  // the initial byte's low five bits
    // For the float widths of kSimple this holds the raw bits of the number, not a count.
    std::uint64_t argument;
};

// A half-precision float (RFC 8949, appendix D), widened exactly.
double HalfToDouble(std::uint64_t half) {
    const int exponent = static_cast<int>((half >> 10) & 0x1F);
    const double mantissa = static_cast<double>(half & 0x3FF);
    double magnitude;
    if (exponent == 0) {
        // Exponent 0 has no implied leading bit: the mantissa counts steps of 2^-24, and 0 gives
        // zero.
        magnitude = std::ldexp(mantissa, -24);
    } else if (exponent == 31) {
        magnitude = mantissa == 0 ? std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::quiet_NaN();
    } else {
        // The implied leading bit adds 1024 to the mantissa. 0x3C00 has exponent 15 and mantissa
        // 0, so it is 1024 * 2^-10 = 1.
        magnitude = std::ldexp(mantissa + 1024, exponent - 25);
    }
    return (half & 0x8000) ? -magnitude : magnitude;
}

// -1 - n, worked out in integers where it fits, so that the double rounds once, as it did when
// the JSON library read the records.
double NegativeToDouble(std::uint64_t n) {
    // Up to INT64_MAX the subtraction cannot overflow, as -1 - INT64_MAX is exactly INT64_MIN. An
    // argument of 9 gives -10.
    if (n <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<double>(-1 - static_cast<std::int64_t>(n));
    }
    return -1.0 - static_cast<double>(n);
}

std::string Bytes(std::uint64_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

class Reader {
  public:
    Reader(std::string_view bytes, const DocumentLimits& limits) : bytes_(bytes), budget_(limits) {}

    Value Document() {
        Value root = ReadItem(0);
        // Exactly one item is accepted: the bytes 01 02 fail at offset 1 with "1 byte after the
        // document".
        if (at_ < bytes_.size()) {
            Fail(at_, Bytes(Remaining()) + " after the document");
        }
        return root;
    }

  private:
    // Being noreturn, it can end a switch case or a Value function without a return after it.
    [[noreturn]] static void Fail(std::size_t offset, std::string message) {
        throw DocumentFailure{offset, std::move(message)};
    }

    std::size_t Remaining() const { return bytes_.size() - at_; }

    std::uint64_t ReadBigEndian(std::size_t count, const char* what) {
        // Checked before any byte is read, so the loop stays inside the input and the error gives
        // the offset where the number starts.
        if (Remaining() < count) {
            Fail(at_, std::string("the bytes end inside ") + what + ": it needs " + Bytes(count) +
                          ", " + Bytes(Remaining()) + " left");
        }
        std::uint64_t n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // The cast matters where char is signed: a byte of 0xFF would otherwise widen to all
            // ones and wipe out the bytes already gathered. 01 00 gives 256.
            n = (n << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
        }
        at_ += count;
        return n;
    }

    Head ReadHead() {
        if (at_ >= bytes_.size()) {
            Fail(at_, "the bytes end where a value should start");
        }
        const unsigned initial = static_cast<unsigned char>(bytes_[at_]);
        // 0x82, for instance, splits into major 4 and info 2: an array of two values.
        Head head{at_, initial >> 5, initial & 0x1Fu, 0};
        ++at_;
        if (head.info < 24) {
            head.argument = head.info;
        } else if (head.info <= 27) {
            // Info 24, 25, 26 and 27 mean 1, 2, 4 and 8 bytes of argument, hence the shift.
            head.argument = ReadBigEndian(std::size_t{1} << (head.info - 24), "a value's head");
        } else if (head.info == kOpenLength) {
            Fail(head.at, head.major == kSimple ? std::string("a break outside any open length")
                                                : "a length left open (a streamed value) is not "
                                                  "allowed");
        } else {
            Fail(head.at, "reserved additional information " + std::to_string(head.info));
        }
        return head;
    }

    Value ReadItem(int depth) {
        const Head head = ReadHead();
        // Charged before the item's content is read. Map keys do not pass here, since ReadMap
        // reads their heads itself; they are charged as text only.
        budget_.Value(head.at);
        switch (head.major) {
            case kUnsigned:
                // Every number becomes a double, so integers above 2^53 may be rounded.
                return Value(static_cast<double>(head.argument));
            case kNegative:
                return Value(NegativeToDouble(head.argument));
            case kBytes:
                Fail(head.at, "binary strings are not allowed");
            case kText:
                return Value(ReadText(head));
            case kArray:
                return ReadArray(head, depth);
            case kMap:
                return ReadMap(head, depth);
            case kTag:
                Fail(head.at, "tags are not allowed (tag " + std::to_string(head.argument) + ")");
            default:
                return ReadSimple(head);
        }
    }

    std::string ReadText(const Head& head) {
        // Clamped rather than cut: with a 32-bit size_t, a length of 2^32 would otherwise turn
        // into 0 and pass the text limit.
        budget_.Text(head.at, static_cast<std::size_t>(std::min<std::uint64_t>(
                                  head.argument, std::numeric_limits<std::size_t>::max())));
        if (head.argument > Remaining()) {
            Fail(head.at, "a text of " + Bytes(head.argument) + ", but only " + Bytes(Remaining()) +
                              " left");
        }
        std::string text(bytes_.substr(at_, static_cast<std::size_t>(head.argument)));
        at_ += text.size();
        return text;
    }

    // `what` names the container and its elements ("array of", "values").
    // Each element takes a byte at least (a member two), so a count that could not fit in what
    // remains, or that passes the limit of values, is refused before anything is set aside.
    void Open(const Head& head, int depth, std::uint64_t leastBytes, const char* what,
              const char* elements) {
        // Dividing what remains avoids the overflow that multiplying a huge count could cause.
        // With 5 bytes left, a map may claim 2 members at most.
        if (head.argument > Remaining() / leastBytes) {
            Fail(head.at, std::string(what) + " " + std::to_string(head.argument) + " " + elements +
                              ", but only " + Bytes(Remaining()) + " left");
        }
        budget_.Open(head.at, depth, static_cast<std::size_t>(head.argument));
    }

    Value ReadArray(const Head& head, int depth) {
        Open(head, depth, 1, "an array of", "values");
        Value::Array items;
        // Open has already bounded the count by the bytes left, so a short input cannot ask for a
        // huge reservation.
        items.reserve(static_cast<std::size_t>(head.argument));
        for (std::uint64_t i = 0; i < head.argument; ++i) {
            items.push_back(ReadItem(depth + 1));
        }
        return Value(std::move(items));
    }

    Value ReadMap(const Head& head, int depth) {
        Open(head, depth, 2, "a map of", "members");
        Value::Object members;
        members.reserve(static_cast<std::size_t>(head.argument));
        MemberKeys keys;
        for (std::uint64_t i = 0; i < head.argument; ++i) {
            const Head keyHead = ReadHead();
            if (keyHead.major != kText) {
                Fail(keyHead.at, "a map's key must be a text");
            }
            std::string key = ReadText(keyHead);
            // Tested before the value is read, so a repeated key is reported at its own offset,
            // and before the key is moved into members.
            if (keys.Repeated(members, key)) {
                Fail(keyHead.at, "key '" + key + "' appears twice in one map");
            }
            Value value = ReadItem(depth + 1);
            members.emplace_back(std::move(key), std::move(value));
        }
        return Value(std::move(members));
    }

    // The initial bytes 0xF4..0xFB: false, true, null and the three float widths.
    Value ReadSimple(const Head& head) {
        switch (head.info) {
            case 20:
                return Value(false);
            case 21:
                return Value(true);
            case 22:
                return Value();
            case 25:
                return Value(HalfToDouble(head.argument));
            case 26: {
                float f;
                const auto bits = static_cast<std::uint32_t>(head.argument);
                // Copies the bits unchanged instead of converting the integer: 0x3F800000 becomes
                // 1.0, not 1065353216.
                std::memcpy(&f, &bits, sizeof f);
                return Value(static_cast<double>(f));
            }
            case 27: {
                double d;
                std::memcpy(&d, &head.argument, sizeof d);
                return Value(d);
            }
            // Infos 0 to 19, 23 and 24 end here; for 24 the argument is the byte after the head.
            // ReadHead has already refused 28 to 31.
            default:
                Fail(head.at, head.info == 23 ? std::string("'undefined' is not allowed")
                                              : "simple value " + std::to_string(head.argument) +
                                                    " is not allowed");
        }
    }

    // Only a view, so the caller's bytes must outlive the Reader; ReadCbor keeps it for a single
    // call.
    std::string_view bytes_;
    DocumentBudget budget_;
    // Offset of the next unread byte. Each advance follows a check against the size, so it never
    // passes the end and Remaining cannot wrap.
    std::size_t at_ = 0;
};

}  // namespace

Value ReadCbor(std::string_view bytes, const DocumentLimits& limits) {
    return Reader(bytes, limits).Document();
}

}  // namespace engine
