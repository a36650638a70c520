// Included before every file of the browser build: the parts of the C++20 library that the
// game uses and that the toolchain's libc++ 13 does not have yet: std::bit_cast, the
// constrained algorithms of std::ranges and floating-point to_chars and from_chars (FloatChars.h,
// which the desktop's tests hold to its standard library). Desktop builds never see this file.
#pragma once
#ifdef __cplusplus
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <system_error>
#include <utility>

#include "FloatChars.h"

namespace std {

// The builtin also works in constant expressions, where a memcpy would not. Types of unequal size
// do not match the constraint, so a float converts to a 32-bit integer but not to a 64-bit one.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// Floating-point text, as the desktop's standard library writes and reads it (FloatChars.h).
inline to_chars_result to_chars(char* first, char* last, float value) {
    // The value must stay a float here: widened to double first, 0.1f would print as
    // "0.10000000149011612" instead of "0.1".
    return hole_toolchain::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return hole_toolchain::ToChars(first, last, value);
}
// Widening is harmless in this form, since the precision fixes the digits and a double holds every
// float exactly.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format,
                                int precision) {
    return hole_toolchain::ToChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return hole_toolchain::ToChars(first, last, value, format, precision);
}
// The type of the variable sets the range: "1e39" is an error here and an ordinary number for the
// double overload.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return hole_toolchain::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return hole_toolchain::FromChars(first, last, value);
}

namespace ranges {
namespace hole_gaps {

// Returns the first match, or the end of the range when there is none. Its own loop only compares
// the iterator with the end, so the two may have different types; the wrappers below that call the
// classic algorithms need one type for both.
struct Find {
    template <class R, class T, class Proj = identity>
    auto operator()(R&& r, const T& value, Proj proj = {}) const {
        auto it = ranges::begin(r);
        for (; it != ranges::end(r); ++it) {
            // Only the element is projected, not the value sought. std::invoke lets the projection
            // be a pointer to a member as well as a callable.
            if (std::invoke(proj, *it) == value) {
                break;
            }
        }
        return it;
    }
};
// The predicate sees the projected element, as in the other wrappers that take both.
struct CountIf {
    template <class R, class Pred, class Proj = identity>
    auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        return std::count_if(ranges::begin(r), ranges::end(r),
                             [&](auto&& x) { return std::invoke(pred, std::invoke(proj, x)); });
    }
};
struct Count {
    template <class R, class T>
    auto operator()(R&& r, const T& value) const {
        return std::count(ranges::begin(r), ranges::end(r), value);
    }
};
// Stops at the first match; an empty range gives false.
struct AnyOf {
    template <class R, class Pred, class Proj = identity>
    bool operator()(R&& r, Pred pred, Proj proj = {}) const {
        return std::any_of(ranges::begin(r), ranges::end(r),
                           [&](auto&& x) { return std::invoke(pred, std::invoke(proj, x)); });
    }
};
// Needs random access iterators and a strict ordering: a comparison that is true for equal keys
// breaks std::sort. Elements with equal keys may end up in any order.
struct Sort {
    template <class R, class Comp = std::less<>, class Proj = identity>
    void operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        // Both sides are projected before comparing, but whole elements are moved.
        std::sort(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
    }
};
// Elements with equal keys keep their earlier order, so sorting by one key and then by another
// leaves the first order within ties.
struct StableSort {
    template <class R, class Comp = std::less<>, class Proj = identity>
    void operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        std::stable_sort(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
    }
};
// The predicate tests the projection while the whole element is copied. The output needs room for
// every match, or must be an inserter.
struct CopyIf {
    template <class R, class Out, class Pred, class Proj = identity>
    void operator()(R&& r, Out out, Pred pred, Proj proj = {}) const {
        std::copy_if(ranges::begin(r), ranges::end(r), out,
                     [&](auto&& x) { return std::invoke(pred, std::invoke(proj, x)); });
    }
};
struct FindIf {
    template <class R, class Pred, class Proj = identity>
    auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        return std::find_if(ranges::begin(r), ranges::end(r),
                            [&](auto&& x) { return std::invoke(pred, std::invoke(proj, x)); });
    }
};
// Of several equal greatest elements the first is returned: index 1 for 3, 9, 9. An empty range
// gives its end.
struct MaxElement {
    template <class R, class Comp = std::less<>, class Proj = identity>
    auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        return std::max_element(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
            return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
        });
    }
};
// A binary search, so elements that satisfy the predicate must already stand before those that do
// not. For 1, 3, 5, 8 and "less than 5" it returns the position of 5.
struct PartitionPoint {
    template <class R, class Pred, class Proj = identity>
    auto operator()(R&& r, Pred pred, Proj proj = {}) const {
        return std::partition_point(ranges::begin(r), ranges::end(r), [&](auto&& x) {
            return std::invoke(pred, std::invoke(proj, x));
        });
    }
};
// Holds copies, so the result stays valid after the range is changed or gone.
template <class T>
struct MinMaxResult {
    T min;
    T max;
};
// The range must not be empty, because both iterators are dereferenced for the result.
struct MinMax {
    template <class R, class Comp = std::less<>, class Proj = identity>
    auto operator()(R&& r, Comp comp = {}, Proj proj = {}) const {
        using T = std::remove_cvref_t<decltype(*ranges::begin(r))>;
        // Among equals this picks the first smallest and the last greatest, which shows when the
        // comparison looks at only part of an element.
        auto [lo, hi] =
            std::minmax_element(ranges::begin(r), ranges::end(r), [&](auto&& a, auto&& b) {
                return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
            });
        return MinMaxResult<T>{*lo, *hi};
    }
};

}  // namespace hole_gaps

// Objects rather than functions, so a call names the algorithm and passes the whole range. Being
// inline, they are one definition shared by all the files that include this header.
inline constexpr hole_gaps::Find find{};
inline constexpr hole_gaps::Count count{};
inline constexpr hole_gaps::CountIf count_if{};
inline constexpr hole_gaps::AnyOf any_of{};
inline constexpr hole_gaps::Sort sort{};
inline constexpr hole_gaps::StableSort stable_sort{};
inline constexpr hole_gaps::CopyIf copy_if{};
inline constexpr hole_gaps::MinMax minmax{};
inline constexpr hole_gaps::PartitionPoint partition_point{};
inline constexpr hole_gaps::FindIf find_if{};
inline constexpr hole_gaps::MaxElement max_element{};

}  // namespace ranges
}  // namespace std
#endif
