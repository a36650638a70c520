// The browser build's floating-point to_chars and from_chars (web/toolchain/FloatChars.h),
// built here on the desktop and held to its standard library: the same text for every value of
// a large table, the same value, end and error for every text.
#include "web/toolchain/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Values worth a look, then many drawn from all bit patterns (every exponent alike).
template <class F>
std::vector<F> Values() {
    using Limits = std::numeric_limits<F>;
    // Each entry is converted to F, so a literal such as 1e-4f stays a round number as a float but
    // becomes a long one as a double, 9.999999747378752e-05. The table holds both zeros because
    // they differ in text, "0" and "-0", and the two ends of the type's range. The quiet NaN here
    // is the table's only NaN.
    std::vector<F> values{0,
                          -0.0f,
                          1,
                          100,
                          1000,
                          0.5,
                          0.1,
                          0.2,
                          0.3,
                          1e-4f,
                          1e-5f,
                          123456,
                          1e7f,
                          1e15f,
                          1e16f,
                          1e21f,
                          1e22f,
                          1e23f,
                          -2.5f,
                          3.25f,
                          1.5e-7f,
                          9.5f,
                          0.001f,
                          65536,
                          Limits::max(),
                          Limits::min(),
                          Limits::lowest(),
                          Limits::denorm_min(),
                          Limits::epsilon(),
                          Limits::infinity(),
                          -Limits::infinity(),
                          Limits::quiet_NaN()};
    // The division is done in F, so i = 1234 gives 1234 and the values of F nearest to 12.34 and
    // 1.234: short texts on both sides of the decimal point. Repeated values, such as 100/100 and
    // 1, do no harm.
    for (int i = 0; i <= 2000; ++i) {
        values.push_back(static_cast<F>(i));
        values.push_back(static_cast<F>(i) / 100);
        values.push_back(static_cast<F>(i) / 1000);
    }
    // Powers of two, here 2^-120 to 2^120 in steps of 2^3, have a gap below them half the size of
    // the gap above, which is the case ShortestScientific tries neighbouring digits for.
    for (int e = -40; e <= 40; ++e) {
        values.push_back(static_cast<F>(std::pow(10.0, e)));
        values.push_back(static_cast<F>(std::ldexp(1.0, e * 3)));
    }
    using Bits = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;
    // The fixed seed draws the same values on every run, so a mismatch can be reproduced.
    std::mt19937_64 draw(23);
    for (int i = 0; i < 200000; ++i) {
        // The cast keeps the low 32 bits for a float and all 64 for a double, because bit_cast
        // needs both sides to be the same size.
        const F value = std::bit_cast<F>(static_cast<Bits>(draw()));
        // About one float pattern in 256 is a NaN, and one double pattern in 2048. They are
        // dropped, while random infinities stay in.
        if (!std::isnan(value)) {
            values.push_back(value);
        }
    }
    return values;
}

// Compares texts only, without the error codes: a shortest text has at most 24 characters, as in
// "-1.2345678901234567e-308", so 128 leaves ample room.
template <class F>
void ExpectShortestAsStandard() {
    int wrong = 0;
    for (const F value : Values<F>()) {
        char ours[128];
        char theirs[128];
        const auto a = hole_toolchain::ToChars(ours, ours + sizeof ours, value);
        const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
        const std::string got(ours, a.ptr);
        const std::string want(theirs, b.ptr);
        // The count goes up only on a mismatch, because && skips the increment otherwise. Every
        // mismatch is counted but only the first ten are printed, which keeps a broken build from
        // flooding the log with a table of over 200000 values.
        if (got != want && ++wrong <= 10) {
            ADD_FAILURE() << "printed " << got << ", the standard library prints " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(FloatChars, ShortestTextIsTheStandardLibrarysForEveryValue) {
    // Both types are needed, since the shortest digits depend on the type: 0.1f is "0.1" as a
    // float, but the same number held as a double needs "0.10000000149011612".
    ExpectShortestAsStandard<float>();
    ExpectShortestAsStandard<double>();
}

TEST(FloatChars, FormattedTextIsTheStandardLibrarysForEveryFormatAndPrecision) {
    // Picked for sign, size and rounding: negative zero, the smallest subnormal double 4.9e-324,
    // numbers of some 300 digits, and 2.5, which lies halfway between two whole numbers at
    // precision 0.
    const std::vector<double> values = {0,    -0.0, 1,       100,      0.125,   2.5,   -3.75,
                                        1e-7, 1e22, 1.5e300, 4.9e-324, 123.456, 1e308, 0.1};
    int wrong = 0;
    for (const double value : values) {
        // Hex takes its own path in ToChars, where printf's prefix is cut out after any minus; the
        // other three go through Emit.
        for (const auto format : {std::chars_format::fixed, std::chars_format::scientific,
                                  std::chars_format::general, std::chars_format::hex}) {
            // Nine precisions, 0 to 24. Zero leaves no decimals, and those above 17 ask for more
            // digits than a double needs to be read back, so the exact expansion shows.
            for (int precision = 0; precision <= 24; precision += 3) {
                // The longest text is 1e308 in fixed form at precision 24: 309 digits, a point and
                // 24 decimals, 334 characters in all.
                char ours[512];
                char theirs[512];
                const auto a =
                    hole_toolchain::ToChars(ours, ours + sizeof ours, value, format, precision);
                const auto b =
                    std::to_chars(theirs, theirs + sizeof theirs, value, format, precision);
                const std::string got(ours, a.ptr);
                const std::string want(theirs, b.ptr);
                if ((got != want || a.ec != b.ec) && ++wrong <= 10) {
                    ADD_FAILURE() << value << " format " << static_cast<int>(format)
                                  << " precision " << precision << ": printed " << got
                                  << ", the standard library " << want;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Too little room: the standard's error and end, and nothing read past the room given.
TEST(FloatChars, TooLittleRoomIsValueTooLarge) {
    // Each value needs more than four characters: "123456", "0.000123" and "1e+300". Both calls
    // share one array so that their end pointers can be compared; its contents are not looked at.
    char room[4];
    for (const double value : {123456.0, 0.000123, 1e300}) {
        const auto ours = hole_toolchain::ToChars(room, room + sizeof room, value);
        const auto theirs = std::to_chars(room, room + sizeof room, value);
        EXPECT_EQ(ours.ec, std::errc::value_too_large);
        EXPECT_EQ(ours.ec, theirs.ec);
        EXPECT_EQ(ours.ptr, theirs.ptr);
    }
    char small[320];
    // The whole part of 1e308 is 309 digits and would fit in 320, but the point and 20 decimals
    // make 330. This takes the measuring path of Emit, which refuses before it writes anything.
    const auto fixed =
        hole_toolchain::ToChars(small, small + sizeof small, 1e308, std::chars_format::fixed, 20);
    EXPECT_EQ(fixed.ec, std::errc::value_too_large);
}

// The caller owns the mismatch count, so the limit of ten messages covers a whole test and not
// each text.
template <class F>
void ExpectReadAsStandard(const std::string& text, int& wrong) {
    // A refused text must leave the variable alone. Both start at -7.25, exact in either type, so
    // a reader that stored 0 or infinity along with its error would differ from the other.
    const F sentinel = static_cast<F>(-7.25);
    F ours = sentinel;
    F theirs = sentinel;
    const char* end = text.data() + text.size();
    const auto a = hole_toolchain::FromChars(text.data(), end, ours);
    const auto b = std::from_chars(text.data(), end, theirs);
    // A NaN is unequal even to itself, so it is matched by kind. The sign is compared apart
    // because 0 == -0 holds, and "-0" must keep its minus.
    const bool same =
        a.ec == b.ec && a.ptr == b.ptr &&
        (std::isnan(ours) ? std::isnan(theirs)
                          : ours == theirs && std::signbit(ours) == std::signbit(theirs));
    if (!same && ++wrong <= 10) {
        ADD_FAILURE() << (sizeof(F) == 4 ? "float" : "double") << " '" << text << "': read " << ours
                      << " (error " << static_cast<int>(a.ec) << ", " << a.ptr - text.data()
                      << " characters), the standard library " << theirs << " (error "
                      << static_cast<int>(b.ec) << ", " << b.ptr - text.data() << " characters)";
    }
}

// The texts a player's files and scripts could hold, refused or read as the desktop does.
TEST(FloatChars, EdgeTextsAreReadOrRefusedAsTheStandardLibraryDoes) {
    // Many of these end early instead of failing: "0x10" reads as 0 after one character, "1e+" as
    // 1 after one, and "nan(1" as a NaN after three. "2.4e-324" rounds to zero from nonzero digits
    // and so is out of range, while "0e999" is a plain zero.
    const std::vector<std::string> texts = {"100",
                                            "0x10",
                                            "0X1p3",
                                            "\t1",
                                            " 1",
                                            "+1",
                                            "-1",
                                            "1e999",
                                            "-1e999",
                                            "1e-50",
                                            "-1e-50",
                                            "1e-400",
                                            "1e-45",
                                            "1e-40",
                                            "3.4028236e38",
                                            "1e",
                                            "1e+",
                                            "1e-",
                                            "1E5",
                                            ".5",
                                            "5.",
                                            ".",
                                            "-",
                                            "-.",
                                            "",
                                            "inf",
                                            "-INF",
                                            "Infinity",
                                            "infinit",
                                            "nan",
                                            "NaN(12a_)",
                                            "nan(",
                                            "nan(1",
                                            "nanx",
                                            "1.5e3x",
                                            "00012",
                                            "1,5",
                                            "0.0000",
                                            "-0",
                                            "1e0000000000000000000001",
                                            "0e999",
                                            "123456789012345678901234567890",
                                            "1_0",
                                            "4.9e-324",
                                            "2.4e-324",
                                            "1.7976931348623159e308",
                                            "0.1e-1",
                                            "e5",
                                            "--1",
                                            "1..2"};
    int wrong = 0;
    for (const std::string& text : texts) {
        // The same text can differ by type: "3.4028236e38" overflows a float and is an ordinary
        // double.
        ExpectReadAsStandard<float>(text, wrong);
        ExpectReadAsStandard<double>(text, wrong);
    }
    EXPECT_EQ(wrong, 0);
}

// Every printed value of the table reads back as the standard library reads it.
TEST(FloatChars, PrintedValuesReadBackAsTheStandardLibraryReadsThem) {
    // The standard library does the printing here, so a mismatch can only come from reading.
    int wrong = 0;
    for (const float value : Values<float>()) {
        char text[64];
        const auto printed = std::to_chars(text, text + sizeof text, value);
        // to_chars writes no terminator, so the text is cut at the returned end.
        ExpectReadAsStandard<float>(std::string(text, printed.ptr), wrong);
    }
    for (const double value : Values<double>()) {
        char text[64];
        const auto printed = std::to_chars(text, text + sizeof text, value);
        ExpectReadAsStandard<double>(std::string(text, printed.ptr), wrong);
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
