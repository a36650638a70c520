/*
 * Formats values as text without depending on the locale for plain integers and floats. The ToText
 * overloads go through Integer or Shortest, both built on std::to_chars, while ToFixed does its
 * own rounding on decimal digits.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

template <class T>
std::string Integer(T value) {
    // The longest 64-bit value takes 20 characters including the sign, so 32 is enough.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

template <class T>
std::string Shortest(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[64];
    // General format gives the shortest round trip without exponent for everyday magnitudes.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(int value) {
    return Integer(value);
}
std::string ToText(long value) {
    return Integer(value);
}
std::string ToText(long long value) {
    return Integer(value);
}
std::string ToText(unsigned value) {
    return Integer(value);
}
std::string ToText(unsigned long value) {
    return Integer(value);
}
std::string ToText(unsigned long long value) {
    return Integer(value);
}
std::string ToText(float value) {
    return Shortest(value);
}
std::string ToText(double value) {
    return Shortest(value);
}

// Works on the absolute value and adds the sign last. 59.125 with 2 decimals keeps "5912", sees a
// dropped '5' and becomes "5913", then "59.13". 1.005 is stored slightly below that, so its
// dropped digit is '4' and it gives "1.00".
std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) {
        return Shortest(value);
    }
    // Write the exact binary value with more digits than asked, then round the decimal text
    // half away from zero, so ties decided by the decimal digits behave as a person expects.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, std::fabs(value));
    std::string digits(buffer);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string frac = digits.substr(dot + 1);
    // The first dropped digit decides alone: '5' or more means at least half a unit.
    const bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
    std::string kept = whole + frac.substr(0, static_cast<std::size_t>(decimals));
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<std::size_t>(i)] == '9') {
                kept[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran off the front: 9.996 with 2 decimals goes from "999" to "000" to "1000".
        // The point is placed by counting from the right, giving "10.00".
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        }
    }
    const std::size_t wholeLen = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = kept.substr(0, wholeLen);
    if (decimals > 0) {
        out += '.' + kept.substr(wholeLen);
    }
    // Avoids a negative zero: -0.001 with 2 decimals reads "0.00".
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !isZero ? "-" : "") + out;
}

}  // namespace engine
