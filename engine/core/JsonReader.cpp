/*
 * Parses JSON text by recursive descent in one forward pass. ReadJson makes a Reader for the call;
 * Document then lets ReadValue choose a reading method from the value's first character, and
 * arrays and objects call ReadValue again one level deeper. The methods share at_, which moves
 * past whatever has been read, and budget_, which is told of values, brackets and text lengths
 * while reading goes on. Broken syntax ends in Fail, which throws, so a caller gets either the
 * whole Value or none.
 */
#include "engine/core/JsonReader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/MemberKeys.h"

namespace engine {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True for 0x80 to 0xBF, the bytes whose top two bits are 10.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Escape is the one caller and has already ruled out lone surrogates, so `code` is a valid code
// point up to 0x10FFFF. The lead byte takes the highest bits and each later byte six more: 0xE9
// becomes C3 A9, and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
  public:
    Reader(std::string_view text, const DocumentLimits& limits) : text_(text), budget_(limits) {}

    // Works once per Reader, as nothing sets at_ back to the start.
    Value Document() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            // The mark is stepped over rather than cut from text_, so offsets in failures still
            // count its three bytes.
            at_ = 3;
        }
        Value root = ReadValue(0);
        SkipSpace();
        // Only white space may follow the root: "1 2" fails here with offset 2.
        if (at_ < text_.size()) {
            Fail("unexpected characters after the document");
        }
        return root;
    }

  private:
    [[noreturn]] void Fail(std::string message) const { Fail(at_, std::move(message)); }
    // Takes an explicit offset for failures noticed after at_ has moved on, so that the report
    // points at the start of the bad key, escape or number.
    [[noreturn]] static void Fail(std::size_t offset, std::string message) {
        throw DocumentFailure{offset, std::move(message)};
    }

    bool AtEnd() const { return at_ >= text_.size(); }
    // Returning '\0' at the end lets callers compare without a bounds check, since no syntax
    // character equals it. A real zero byte in the text looks the same, so code that must tell the
    // two apart asks AtEnd.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    void SkipSpace() {
        while (!AtEnd() && IsSpace(text_[at_])) {
            ++at_;
        }
    }

    void Expect(char c, const char* what) {
        SkipSpace();
        if (Peek() != c) {
            Fail(std::string("expected ") + what);
        }
        ++at_;
    }

    Value ReadValue(int depth) {
        SkipSpace();
        // Told after the white space is skipped and before the value is read, so the offset is
        // that of the value's first character. Nested values pass through here too; object keys do
        // not.
        budget_.Value(at_);
        switch (Peek()) {
            case '{':
                return ReadObject(depth);
            case '[':
                return ReadArray(depth);
            case '"':
                return Value(ReadString());
            case 't':
                Literal("true");
                return Value(true);
            case 'f':
                Literal("false");
                return Value(false);
            case 'n':
                Literal("null");
                return Value();
            default:
                if (Peek() == '-' || IsDigit(Peek())) {
                    return Value(ReadNumber());
                }
                Fail(AtEnd() ? "expected a value, found the end" : "expected a value");
        }
    }

    // Checks only the word itself. In "truex" the word matches, and the leftover "x" is refused by
    // whoever reads on, here Document.
    void Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            Fail("expected a value");
        }
        at_ += word.size();
    }

    void Open(int depth) {
        // Told before the bracket is passed, so the offset is the bracket's own, and before
        // anything inside is read. In "[[1]]" the brackets open at depths 0 and 1, and the 1 is
        // read at depth 2.
        budget_.Open(at_, depth);
        ++at_;  // the bracket or brace
    }

    Value ReadArray(int depth) {
        Open(depth);
        Value::Array items;
        SkipSpace();
        if (Peek() == ']') {
            ++at_;
            return Value(std::move(items));
        }
        while (true) {
            // After a comma a value must follow, so "[1,]" fails in ReadValue, which finds ']'
            // where a value should start.
            items.push_back(ReadValue(depth + 1));
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
            } else if (Peek() == ']') {
                ++at_;
                return Value(std::move(items));
            } else {
                Fail("expected ',' or ']'");
            }
        }
    }

    Value ReadObject(int depth) {
        Open(depth);
        Value::Object members;
        // Local to this call, so a nested object may reuse a key of the object around it.
        MemberKeys keys;
        SkipSpace();
        if (Peek() == '}') {
            ++at_;
            return Value(std::move(members));
        }
        while (true) {
            SkipSpace();
            // Also refuses a trailing comma: in {"a":1,} the '}' stands where a key is required.
            if (Peek() != '"') {
                Fail("expected a key (a text in double quotes)");
            }
            const std::size_t keyAt = at_;
            std::string key = ReadString();
            // Must run once per key and before the key joins `members`. Repeated may remember the
            // key it is asked about, so a second call would report it as a duplicate, as would a
            // key already added. Checking here also refuses a duplicate before its value is read.
            if (keys.Repeated(members, key)) {
                Fail(keyAt, "key '" + key + "' appears twice in one object");
            }
            Expect(':', "':' after the key");
            Value value = ReadValue(depth + 1);
            members.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++at_;
            } else if (Peek() == '}') {
                ++at_;
                return Value(std::move(members));
            } else {
                Fail("expected ',' or '}'");
            }
        }
    }

    std::string ReadString() {
        ++at_;  // the opening quote
        std::string out;
        while (true) {
            if (AtEnd()) {
                Fail("a text is not closed");
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                break;
            }
            if (c == '\\') {
                Escape(out);
            } else if (c < 0x20) {
                Fail("a control character inside a text (write it as an escape)");
            } else if (c < 0x80) {
                // `c` is already known to be plain, so the run holds at least one byte and the
                // loop moves forward.
                out += PlainRun();
            } else {
                Utf8(out);
            }
            budget_.Text(at_, out.size());
        }
        return out;
    }

    // The printable ASCII from here up to the next quote, escape, control or non-ASCII byte,
    // taken in one piece.
    std::string_view PlainRun() {
        const std::size_t from = at_;
        while (!AtEnd()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                break;
            }
            ++at_;
        }
        return text_.substr(from, at_ - from);
    }

    // One UTF-8 sequence (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF).
    void Utf8(std::string& out) {
        const auto lead = static_cast<unsigned char>(text_[at_]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;  // the range of the second byte
        // Leads 0xC0 and 0xC1 are left out because they could only spell code points below 0x80,
        // which fit in one byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The narrowed second byte enforces the rules above: E0 80 would start an overlong
            // form, and ED A0 80 would be the surrogate 0xD800. Below, F0 80 is overlong again and
            // F4 90 80 80 would be 0x110000.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail("a text that is not UTF-8");
        }
        // Must come before the later bytes are read, as a sequence cut off by the end of the text
        // would be read past its end.
        if (at_ + length > text_.size()) {
            Fail("a text that is not UTF-8");
        }
        const auto second = static_cast<unsigned char>(text_[at_ + 1]);
        bool valid = second >= low && second <= high;
        for (std::size_t i = 2; i < length; ++i) {
            valid = valid && IsContinuation(static_cast<unsigned char>(text_[at_ + i]));
        }
        if (!valid) {
            Fail("a text that is not UTF-8");
        }
        out.append(text_.substr(at_, length));
        at_ += length;
    }

    void Escape(std::string& out) {
        ++at_;  // the backslash
        const char c = Peek();
        // Kept so that failures point at the backslash. A text ending right after it gives '\0'
        // here and falls to the default case.
        const std::size_t escapeAt = at_ - 1;
        ++at_;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                Fail(escapeAt, "an unknown escape in a text");
        }
        unsigned code = Hex4();
        // A low surrogate has meaning only as the second half of a pair, and that half is consumed
        // below together with its high one.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            Fail(escapeAt, "a lone low surrogate in a text");
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (text_.substr(at_, 2) != "\\u") {
                Fail(escapeAt, "a high surrogate not followed by a low one");
            }
            at_ += 2;
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) {
                Fail(escapeAt, "a high surrogate not followed by a low one");
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
    }

    // Reads exactly four digits in either case, leaving at_ after them: "00e9" gives 14 * 16 + 9 =
    // 233. The end of the text fails like any other non-digit.
    unsigned Hex4() {
        unsigned code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = Peek();
            unsigned digit = 0;
            if (IsDigit(c)) {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("\\u must be followed by four hexadecimal digits");
            }
            code = code * 16 + digit;
        }
        return code;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, converted by strtod in the C library's
    // current locale (its decimal point put in place of the '.').
    double ReadNumber() {
        const std::size_t start = at_;
        // Moves past a run of digits and tells whether there was at least one.
        const auto digits = [&] {
            const std::size_t from = at_;
            while (IsDigit(Peek())) {
                ++at_;
            }
            return at_ > from;
        };
        if (Peek() == '-') {
            ++at_;
        }
        // A leading zero stands alone. In "01" the number ends after the 0, and the caller then
        // refuses the 1.
        if (Peek() == '0') {
            ++at_;
        } else if (!digits()) {
            Fail(start, "a number needs a digit after its sign");
        }
        bool whole = true;
        if (Peek() == '.') {
            ++at_;
            whole = false;
            if (!digits()) {
                Fail(start, "a number needs digits after its decimal point");
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            whole = false;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            if (!digits()) {
                Fail(start, "a number needs digits in its exponent");
            }
        }
        // strtod needs a terminated string, which a view into the document is not, and the copy
        // can have its decimal point replaced.
        std::string spelled(text_.substr(start, at_ - start));
        if (const char point = *std::localeconv()->decimal_point; point != '.') {
            for (char& c : spelled) {
                c = c == '.' ? point : c;
            }
        }
        const double value = std::strtod(spelled.c_str(), nullptr);
        // An overflow such as 1e999 comes back from strtod as infinity and is refused; a number
        // too small to represent ends at or near zero and is accepted.
        if (!std::isfinite(value)) {
            Fail(start, "a number beyond the range of a double");
        }
        // Only a zero spelled as an integer loses its sign: "-0" gives 0.0, while "-0.0" and
        // "-0e0" stay negative zero.
        return whole && value == 0.0 ? 0.0 : value;
    }

    // A view only: the caller's text must stay alive while the Reader works.
    std::string_view text_;
    DocumentBudget budget_;
    std::size_t at_ = 0;
};

}  // namespace

Value ReadJson(std::string_view text, const DocumentLimits& limits) {
    return Reader(text, limits).Document();
}

}  // namespace engine
