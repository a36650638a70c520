/*
 * Checks the record format from both ends: values are encoded, decoded and compared, and damaged
 * bytes are built by hand to see which check refuses them. Encoded supplies good records, and
 * Framed wraps a raw payload in a matching header so that a bad payload gets past the length and
 * checksum checks to the payload reader. The other tests cover the limits on size, value count and
 * nesting, the round trip through a file, and a replay of the fuzz corpus. Refusals are matched on
 * their error text, so rewording a message in the codec means changing it here too.
 */
#include "engine/storage/RecordCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/Crc32.h"
#include "support/TempDir.h"
#include "tests/support/FuzzCorpus.h"

using engine::RecordCodec;
using engine::Value;

namespace {

// The save file's level record, as the game writes it.
Value LevelRecord() {
    // Picks values that are easy to lose in a round trip: multi-byte UTF-8 text, a negative
    // number, a null, empty containers, 0.1, which has no exact binary form, and 2^53, where
    // doubles stop holding every integer.
    Value v = Value::MakeObject();
    v.Set("i_level", 1);
    v.Set("name", "关卡 1");
    v.Set("speed", 2.5);
    v.Set("negative", -7);
    v.Set("big", 9007199254740992.0);
    v.Set("done", false);
    v.Set("nothing", nullptr);
    Value list = Value::MakeArray();
    list.Push(0.1);
    list.Push(Value::MakeObject());
    list.Push(Value::MakeArray());
    v.Set("list", std::move(list));
    return v;
}

// A failed encode is recorded but does not stop the test, because the ASSERT macros cannot be used
// in a function that returns a value. The caller then goes on with whatever bytes came back.
std::string Encoded(const Value& v) {
    const engine::EncodedRecord record = RecordCodec::Encode(v);
    EXPECT_TRUE(record.ok()) << record.error;
    return record.bytes;
}

// A header around any payload, with a correct length and checksum.
std::string Framed(const std::string& payload) {
    // Encoding a default Value borrows the codec's own magic and version; the resize drops its
    // payload and keeps only the header.
    std::string bytes = Encoded(Value());
    bytes.resize(RecordCodec::kHeaderBytes);
    const std::uint32_t length = static_cast<std::uint32_t>(payload.size());
    const std::uint32_t crc = engine::Crc32(payload);
    // Both fields are little-endian, the length at bytes 8 to 11 and the checksum at 12 to 15. A
    // 9-byte payload gives 9, 0, 0, 0 at byte 8.
    for (int i = 0; i < 4; ++i) {
        bytes[8 + i] = static_cast<char>(length >> (8 * i));
        bytes[12 + i] = static_cast<char>(crc >> (8 * i));
    }
    return bytes + payload;
}

}  // namespace

TEST(RecordCodec, RoundTripsEveryKindOfValue) {
    const std::string bytes = Encoded(LevelRecord());
    EXPECT_EQ(bytes.substr(0, 4), "HREC");
    const engine::DecodedRecord decoded = RecordCodec::Decode(bytes, "data2.dat");
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.value, LevelRecord());
    ASSERT_NE(decoded.value.Find("i_level"), nullptr);
    EXPECT_EQ(decoded.value.Find("i_level")->asNumber(), 1.0);
}

// Every damaged record is refused with a reason naming the source, and yields no value.
TEST(RecordCodec, RefusesDamagedRecords) {
    const std::string good = Encoded(LevelRecord());
    // Returns a copy of the good record with one byte replaced, so the cases cannot affect each
    // other.
    auto with = [&](std::size_t at, char byte) {
        std::string b = good;
        b[at] = byte;
        return b;
    };
    std::string deep;
    for (int i = 0; i < 40; ++i) {
        deep += '\x81';  // an array of one element, 40 levels deep
    }
    deep += '\xf6';
    const struct {
        const char* name;
        // A std::string keeps embedded zero bytes. Payloads containing \x00 must be built with an
        // explicit length, or the literal would end at the first zero.
        std::string bytes;
        // Part of the expected message. For the deep payload, bytes 0 to 31 open the 32 allowed
        // levels and byte 32 would open the 33rd, hence "byte 32". For the duplicate key, the map
        // head, first key and first value fill bytes 0 to 3, so the repeated key starts at byte 4.
        const char* reason;
    } cases[] = {
        {"empty", "", "truncated record"},
        {"header cut short", good.substr(0, 10), "truncated record"},
        {"payload cut short", good.substr(0, good.size() - 1), "payload bytes but"},
        {"trailing bytes", good + "x", "payload bytes but"},
        {"bad magic", with(0, 'J'), "bad magic"},
        {"newer version", with(4, 2), "newer than this game reads"},
        {"version zero", with(4, 0), "unknown record version 0"},
        {"flipped payload byte",
         with(good.size() - 3, static_cast<char>(good[good.size() - 3] ^ 0x10)),
         "checksum mismatch"},
        {"flipped checksum", with(12, static_cast<char>(good[12] ^ 1)), "checksum mismatch"},
        {"huge declared array", Framed("\x9b\xff\xff\xff\xff\xff\xff\xff\xff"),
         "payload at byte 0: an array of 18446744073709551615 values, but only 0 bytes left"},
        {"huge declared text", Framed(std::string("\x7b\x00\x00\x00\xff\xff\xff\xff\xff", 9)),
         "payload at byte 0: a text of 1099511627775 bytes, but only 0 bytes left"},
        {"too deep", Framed(deep), "payload at byte 32: nested deeper than 32 levels"},
        {"binary string", Framed("\x42\x01\x02"), "payload at byte 0: binary strings"},
        {"duplicate key", Framed("\xa2\x61k\x01\x61k\x02"),
         "payload at byte 4: key 'k' appears twice in one map"},
        {"two values", Framed(std::string("\x01\x02", 2)), "payload at byte 1: 1 byte after the"},
        {"no value", Framed(""), "payload at byte 0: the bytes end where a value should start"},
    };
    for (const auto& c : cases) {
        const engine::DecodedRecord decoded = RecordCodec::Decode(c.bytes, "data2.dat");
        EXPECT_FALSE(decoded.ok()) << c.name;
        EXPECT_TRUE(decoded.value.isNull()) << c.name;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(decoded.error.rfind("data2.dat: ", 0), 0u) << c.name << ": " << decoded.error;
        EXPECT_NE(decoded.error.find(c.reason), std::string::npos)
            << c.name << ": " << decoded.error;
    }
}

TEST(RecordCodec, EnforcesItsLimitsOnBothSides) {
    engine::RecordLimits small;
    small.maxBytes = 64;
    // The array below holds exactly four numbers, so its refusal depends on the array itself
    // counting as a fifth value.
    small.maxValues = 4;
    Value many = Value::MakeArray();
    for (int i = 0; i < 4; ++i) {
        many.Push(i);
    }
    EXPECT_NE(RecordCodec::Encode(many, small).error.find("values"), std::string::npos);
    EXPECT_FALSE(RecordCodec::Decode(Encoded(many), "r", small).ok());
    EXPECT_NE(RecordCodec::Encode(Value(std::string(100, 'x')), small).error.find("bytes"),
              std::string::npos);
    // Encoded under the default limits, since the small ones would refuse to write the record that
    // the decoder is to be tested on.
    const std::string big = Encoded(Value(std::string(100, 'x')));
    EXPECT_NE(RecordCodec::Decode(big, "r", small).error.find("over the limit"), std::string::npos);

    Value deep = Value::MakeArray();
    // One empty array wrapped 32 times makes 33 levels, one more than the decoder accepts.
    for (int i = 0; i < 32; ++i) {
        Value outer = Value::MakeArray();
        outer.Push(std::move(deep));
        deep = std::move(outer);
    }
    EXPECT_NE(RecordCodec::Encode(deep).error.find("nested 33 levels"), std::string::npos);

    // A key twice in one object would be written and then refused on reading: it is refused now.
    Value twice(Value::Object{{"i_level", Value(3)}, {"i_level", Value(4)}});
    EXPECT_EQ(RecordCodec::Encode(twice).error, "record repeats the key 'i_level' in one object");
    Value emptyTwice(Value::Object{{"", Value(1)}, {"", Value(2)}});
    EXPECT_EQ(RecordCodec::Encode(emptyTwice).error, "record repeats the key '' in one object");
}

TEST(RecordCodec, WritesAndReadsTheSaveFile) {
    testing_support::TempDir dir;
    const std::string path = dir / "data2.dat";
    ASSERT_TRUE(RecordCodec::WriteFile(path, LevelRecord()).ok());
    // The second write finds the file already there and must replace it without an error.
    ASSERT_TRUE(RecordCodec::WriteFile(path, LevelRecord()).ok());
    const engine::DecodedRecord read = RecordCodec::ReadFile(path);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value, LevelRecord());

    const engine::DecodedRecord missing = RecordCodec::ReadFile(dir / "none.dat");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("none.dat"), std::string::npos);
}

// Every input the record fuzzer kept (and every crasher it found) decodes or is refused; the
// seeds, written by the encoder, decode and re-encode to the same bytes.
TEST(RecordCodec, FuzzCorpusDecodesOrIsRefused) {
    int seeds = 0;
    testing_support::ReplayCorpus("record_codec", [&](const testing_support::CorpusFile& file) {
        const engine::DecodedRecord decoded = RecordCodec::Decode(file.bytes, file.path.string());
        // For files that are not seeds, returning from Decode is the whole test; either outcome
        // passes.
        if (file.isSeed()) {
            ++seeds;
            // The ASSERT leaves only this lambda, which skips the re-encoding check for a seed
            // that did not decode.
            ASSERT_TRUE(decoded.ok()) << decoded.error;
            EXPECT_EQ(Encoded(decoded.value), file.bytes);
        }
    });
    // Without this, a corpus that is empty or holds no seeds would let the test pass having
    // checked no re-encoding.
    EXPECT_GT(seeds, 0);
}
