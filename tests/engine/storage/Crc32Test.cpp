#include "engine/storage/Crc32.h"

#include <gtest/gtest.h>

using engine::Crc32;

TEST(Crc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(Crc32(""), 0u);
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    // Running over pieces gives the checksum of the whole.
    EXPECT_EQ(Crc32(std::string_view("6789"), Crc32("12345")), 0xCBF43926u);
}
