#pragma once
// WholeNumber: a number read from a file (a double) as an integer type, only when it is whole
// and fits. The range is checked on the double, before any conversion: converting a value the
// type cannot hold (3e73 to int, NaN, 2^63 to int64) is undefined behaviour, not an error.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace engine {

template <std::integral T>
std::optional<T> WholeNumber(double d) {
    static_assert(!std::same_as<T, bool>, "a file's number is no truth value");
    // T holds [-2^digits, 2^digits) (or [0, 2^digits) unsigned); both bounds are exact doubles,
    // so the comparison is exact for every T up to 64 bits.
    const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double bottom = std::numeric_limits<T>::is_signed ? -top : 0.0;
    if (!(d >= bottom && d < top) || d != std::floor(d)) {
        return std::nullopt;
    }
    return static_cast<T>(d);
}

}  // namespace engine
