// How numbers and truth values read in the game's texts.
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The digits depend on the argument's own type. 0.1f reads "0.1" only while it is treated as a
// float; widened to double first, it would show the float's error as 0.10000000149011612.
TEST(Text, NumbersAndBooleans) {
    EXPECT_EQ(engine::ToText(true), "True");
    EXPECT_EQ(engine::ToText(false), "False");
    EXPECT_EQ(engine::ToText(-1), "-1");
    EXPECT_EQ(engine::ToText(2147483647), "2147483647");
    EXPECT_EQ(engine::ToText(20.0f), "20");
    EXPECT_EQ(engine::ToText(0.1f), "0.1");
    EXPECT_EQ(engine::ToText(-1.95f), "-1.95");
    EXPECT_EQ(engine::ToText(0.1), "0.1");
    EXPECT_EQ(engine::ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(engine::ToText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(engine::ToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

// 59.125 and 2.5 are exact in binary and so true ties, which rounding half to even would turn into
// 59.12 and 2. The double for 0.005 lies just above it and goes up. -0.001 rounds to zero and
// loses its minus sign.
TEST(Text, FixedDecimalsRoundTiesAwayFromZero) {
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    for (const Case& c :
         {Case{59.125, 2, "59.13"}, Case{-59.125, 2, "-59.13"}, Case{60.0, 2, "60.00"},
          Case{0.005, 2, "0.01"}, Case{9.995, 2, "9.99"},  // 9.995 is just below in binary
          Case{99.999, 2, "100.00"}, Case{-0.001, 2, "0.00"}, Case{2.5, 0, "3"}}) {
        EXPECT_EQ(engine::ToFixed(c.value, c.decimals), c.expected) << c.value;
    }
}
