#include "engine/core/WholeNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// The edges of each type, where a range check made after the conversion (or against a bound
// that rounds up as a double, like int64's maximum) lets an unrepresentable value through.
TEST(WholeNumber, TakesWholeNumbersInsideTheTypeOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(WholeNumber<int>(31.0), 31);
    EXPECT_EQ(WholeNumber<int>(-2147483648.0), std::numeric_limits<int>::min());
    EXPECT_EQ(WholeNumber<int>(2147483647.0), std::numeric_limits<int>::max());
    EXPECT_EQ(WholeNumber<int>(-0.0), 0);
    EXPECT_EQ(WholeNumber<std::int64_t>(-0x1p63), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(WholeNumber<std::uint8_t>(255.0), 255);
    for (const double refused :
         {2147483648.0, -2147483649.0, 3e73, -3e73, 0.5, inf, -inf, std::nan("")}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(WholeNumber<int>(refused));
    }
    EXPECT_FALSE(WholeNumber<std::int64_t>(0x1p63));  // the double nearest int64's maximum
    EXPECT_FALSE(WholeNumber<std::uint64_t>(0x1p64));
    EXPECT_FALSE(WholeNumber<std::uint8_t>(256.0));
    EXPECT_FALSE(WholeNumber<unsigned>(-1.0));
}

}  // namespace
}  // namespace engine
