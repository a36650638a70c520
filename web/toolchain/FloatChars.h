#pragma once
// Floating-point to_chars and from_chars for a standard library that lacks them (the browser
// build's libc++ 13), written over the C library's printf and strtod and held to the desktop's
// standard library by tests/engine/core/FloatCharsTest.cpp, so that both builds print and read
// the same numbers:
// - ToChars(value): the shortest text that reads back as the same value, fixed or scientific,
//   whichever is shorter (fixed on a tie): 100 is "100", 1e22 is "1e+22", 0.0001 is "1e-04";
// - ToChars(value, format, precision): as printf's %.*f, %.*e, %.*g and %.*a (without "0x");
// - FromChars: the standard's grammar only: an optional minus, then decimal digits with an
//   optional point and exponent, "inf", "infinity" or "nan" (with a parenthesised tail), in
//   any case; no leading blanks or plus, no hexadecimal prefix. A value beyond the type's
//   range (1e999, or 1e-50 for a float) is result_out_of_range and leaves the value as it was.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace hole_toolchain {

namespace float_chars {

// Writes `length` characters of a printf result into [first, last), or says it does not fit.
template <class Print>
std::to_chars_result Emit(char* first, char* last, Print print) {
    const int length = print(nullptr, 0);
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    print(text.data(), text.size());
    std::memcpy(first, text.data(), static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

inline std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

template <class F>
F Read(const char* text) {
    if constexpr (sizeof(F) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// `digits` significant digits of `mantissa` times ten to `exponent`, in printf's %.*e form.
inline std::string Scientific(bool negative, unsigned long long mantissa, int digits,
                              int exponent) {
    std::string text = std::to_string(mantissa);
    if (digits > 1) {
        text.insert(1, ".");
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return (negative ? "-" : "") + text + tail;
}

// The fewest significant digits that read back as `value`, in printf's %.*e form. Of the texts
// with that many digits, printf's (the nearest) does not always read back where the gap to the
// next power of two below is half the gap above: then one next to it does.
template <class F>
std::string ShortestScientific(F value) {
    constexpr int kMostDigits = sizeof(F) == sizeof(float) ? 9 : 17;
    char text[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (digits == kMostDigits || Read<F>(text) == value) {
            return text;
        }
        const bool negative = text[0] == '-';
        std::string mantissaText;
        const char* e = std::strchr(text, 'e');
        for (const char* c = text + (negative ? 1 : 0); c < e; ++c) {
            if (*c != '.') {
                mantissaText += *c;
            }
        }
        const unsigned long long mantissa = std::stoull(mantissaText);
        const int exponent = std::atoi(e + 1);
        const unsigned long long smallest = std::stoull("1" + std::string(digits - 1, '0'));
        std::string best;
        long double bestGap = 0;
        for (const unsigned long long next : {mantissa - 1, mantissa + 1}) {
            if (next < smallest || next >= smallest * 10) {
                continue;  // another number of digits: tried in its own turn
            }
            const std::string candidate = Scientific(negative, next, digits, exponent);
            const long double gap = std::fabs(std::strtold(candidate.c_str(), nullptr) -
                                              static_cast<long double>(value));
            if (Read<F>(candidate.c_str()) == value && (best.empty() || gap < bestGap)) {
                best = candidate;
                bestGap = gap;
            }
        }
        if (!best.empty()) {
            return best;
        }
    }
}

// The same digits written out without an exponent.
inline std::string Fixed(const std::string& scientific, double value) {
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') {
            digits += scientific[i];
        }
    }
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number: its every digit, as printf's %.0f writes it.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + fixed : fixed;
}

}  // namespace float_chars

template <class F>
std::to_chars_result ToChars(char* first, char* last, F value) {
    if (std::isnan(value) || std::isinf(value)) {
        return float_chars::Copy(
            first, last,
            std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf"));
    }
    const std::string scientific = float_chars::ShortestScientific(value);
    const std::string fixed = float_chars::Fixed(scientific, static_cast<double>(value));
    return float_chars::Copy(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

template <class F>
std::to_chars_result ToChars(char* first, char* last, F value, std::chars_format format,
                             int precision) {
    const bool hex = format == std::chars_format::hex;
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                          : hex                                     ? "%.*a"
                                                                    : "%.*g";
    if (!hex || std::isnan(value) || std::isinf(value)) {
        return float_chars::Emit(first, last, [&](char* text, std::size_t size) {
            return std::snprintf(text, size, pattern, precision, static_cast<double>(value));
        });
    }
    char text[64];
    std::snprintf(text, sizeof text, pattern, precision, static_cast<double>(value));
    std::string written = text;
    written.erase(written[0] == '-' ? 1 : 0, 2);  // the "0x"
    return float_chars::Copy(first, last, written);
}

namespace float_chars {

inline bool StartsWithWord(const char* at, const char* last, const char* word) {
    const std::size_t length = std::strlen(word);
    if (last - at < static_cast<std::ptrdiff_t>(length)) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(at[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the longest decimal number from `at` ends (`at` when there is none), and whether any
// of its significant digits is not zero.
inline const char* DecimalEnd(const char* at, const char* last, bool& nonZero) {
    const char* p = at;
    bool digits = false;
    nonZero = false;
    for (; p < last && IsDigit(*p); ++p) {
        digits = true;
        nonZero = nonZero || *p != '0';
    }
    if (p < last && *p == '.') {
        ++p;
        bool fraction = false;
        for (; p < last && IsDigit(*p); ++p) {
            fraction = true;
            nonZero = nonZero || *p != '0';
        }
        if (!digits && !fraction) {
            return at;  // a point alone is no number
        }
        digits = true;
    }
    if (!digits) {
        return at;
    }
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent < last && IsDigit(*exponent)) {
            for (p = exponent; p < last && IsDigit(*p); ++p) {
            }
        }
    }
    return p;
}

}  // namespace float_chars

template <class F>
std::from_chars_result FromChars(const char* first, const char* last, F& value) {
    using namespace float_chars;
    const char* at = first < last && *first == '-' ? first + 1 : first;
    const char* end = at;
    bool finite = true;
    bool nonZero = false;
    if (StartsWithWord(at, last, "inf")) {
        end = at + (StartsWithWord(at, last, "infinity") ? 8 : 3);
        finite = false;
    } else if (StartsWithWord(at, last, "nan")) {
        end = at + 3;
        finite = false;
        // "nan(" letters, digits and underscores ")" belongs to it; an unclosed one does not.
        if (end < last && *end == '(') {
            const char* p = end + 1;
            while (p < last && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_')) {
                ++p;
            }
            if (p < last && *p == ')') {
                end = p + 1;
            }
        }
    } else {
        end = DecimalEnd(at, last, nonZero);
        if (end == at) {
            return {first, std::errc::invalid_argument};
        }
    }
    const std::string text(first, end);
    errno = 0;
    const F parsed = Read<F>(text.c_str());
    const bool overflow = finite && std::isinf(parsed);
    const bool underflow = finite && nonZero && parsed == 0;
    if (overflow || underflow) {
        return {end, std::errc::result_out_of_range};
    }
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace hole_toolchain
