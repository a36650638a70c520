// The save record's CBOR writer and reader against the JSON library the game wrote and read its
// records with before (tests/support/LibraryValue.h): the writer writes the library's bytes,
// and the reader takes every input to the library's Value or refuses what the library refuses,
// on a table of values, on bytes only an outside writer makes, and on every input of the record
// fuzzers' corpora (records saved by earlier builds among them).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/CborReader.h"
#include "engine/storage/CborWriter.h"
#include "engine/storage/RecordCodec.h"
#include "tests/support/FuzzCorpus.h"
#include "tests/support/LibraryValue.h"

namespace {

using engine::DocumentFailure;
using engine::DocumentLimits;
using engine::Value;

// A save record's limits on its payload, texts bounded by the record's size alone.
const DocumentLimits kRecord{32, std::numeric_limits<std::size_t>::max(), 1u << 16};

std::string Written(const Value& value) {
    std::string bytes;
    engine::WriteCbor(value, bytes);
    return bytes;
}

std::optional<Value> ByReader(const std::string& bytes, const DocumentLimits& limits = kRecord) {
    try {
        return engine::ReadCbor(bytes, limits);
    } catch (const DocumentFailure&) {
        return std::nullopt;
    }
}

std::optional<Value> ByLibrary(const std::string& bytes, const DocumentLimits& limits = kRecord) {
    return testing_support::LibraryRead(bytes, nlohmann::json::input_format_t::cbor, limits);
}

// Two readings are the same when both refuse or both give Values that write the same bytes (the
// bytes tell -0 from 0 and see one not-a-number where == sees none).
void ExpectSameReading(const std::string& bytes, const DocumentLimits& limits = kRecord) {
    const std::optional<Value> read = ByReader(bytes, limits);
    const std::optional<Value> expected = ByLibrary(bytes, limits);
    if (testing_support::LibraryMisreads(bytes)) {
        return;
    }
    if (!read && expected) {
        // The one form the library takes and the reader refuses: a length left open, which no
        // record has (the writer states every length).
        try {
            engine::ReadCbor(bytes, limits);
        } catch (const DocumentFailure& failure) {
            EXPECT_NE(failure.message.find("length left open"), std::string::npos)
                << failure.message;
        }
        return;
    }
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (read) {
        EXPECT_EQ(Written(*read), Written(*expected));
    }
}

Value Nested(int levels) {
    Value v = Value::MakeArray();
    for (int i = 1; i < levels; ++i) {
        Value outer = Value::MakeArray();
        outer.Push(std::move(v));
        v = std::move(outer);
    }
    return v;
}

Value ObjectOf(int members) {
    Value v = Value::MakeObject();
    for (int i = 0; i < members; ++i) {
        v.Set("k" + std::to_string(i), i);
    }
    return v;
}

Value ArrayOf(int items) {
    Value v = Value::MakeArray();
    for (int i = 0; i < items; ++i) {
        v.Push(i * 0.5);
    }
    return v;
}

// Every form the writer chooses: each integer width and its edges, both signs, whole numbers
// past 2^62 and -0 as floats, the narrowest float that holds a number, texts, arrays and maps at
// each length width, nesting.
std::vector<Value> TableOfValues() {
    const double kInf = std::numeric_limits<double>::infinity();
    const double numbers[] = {
        // whole, in each width of integer
        0, 23, 24, 255, 256, 65535, 65536, 0x1p32 - 1, 0x1p32, 0x1p53, 0x1p62 - 1024,
        // negative whole
        -1, -24, -25, -256, -257, -65536, -65537, -0x1p32, -0x1p32 - 1, -0x1p62 + 1024,
        // floats: past 2^62, -0, single and double widths, the edges of a float
        0x1p62, -0x1p62, 1e300, -0.0, 0.5, 0.1, -2.5, 3.4028234663852886e38, 3.4028235677973366e38,
        1e-45, 5e-324, kInf, -kInf, std::nan("")};
    std::vector<Value> values = {Value(),   Value(true),     Value(false),
                                 Value(""), Value("关卡 1"), Value(std::string("nul\0byte", 8))};
    values.insert(values.end(), std::begin(numbers), std::end(numbers));
    for (const std::size_t length : {23, 24, 255, 256, 65536}) {
        values.push_back(Value(std::string(length, 'x')));
    }
    for (const int n : {0, 23, 24, 256}) {
        values.push_back(ArrayOf(n));
    }
    for (const int n : {0, 23, 24, 40}) {
        values.push_back(ObjectOf(n));
    }
    values.push_back(Nested(32));
    Value record = Value::MakeObject();
    record.Set("i_level", 37);
    record.Set("list", Value(Value::Array{Value(1), ObjectOf(2), Value(Value::Array{})}));
    values.push_back(record);
    return values;
}

}  // namespace

TEST(Cbor, WritesTheLibrarysBytesAndReadsThemBack) {
    for (const Value& value : TableOfValues()) {
        const std::string bytes = Written(value);
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 16)));
        EXPECT_EQ(bytes, testing_support::LibraryCbor(value));
        const std::optional<Value> read = ByReader(bytes);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(Written(*read), bytes);
        if (!(value.isNumber() && std::isnan(value.asNumber()))) {
            EXPECT_TRUE(*read == value);
        }
        ExpectSameReading(bytes);
    }
}

// Forms no record holds but another writer may make, read as the library reads them.
TEST(Cbor, ReadsOtherWritersFormsAsTheLibraryDoes) {
    const std::vector<std::string> inputs = {
        std::string("\xf9\x3c\x00", 3),  // half 1.0
        std::string("\xf9\x00\x01", 3),  // the smallest half
        std::string("\xf9\x7b\xff", 3),  // the largest half
        std::string("\xf9\xfc\x00", 3),  // half minus infinity
        std::string("\xf9\x7e\x01", 3),  // a half not-a-number with a payload
        std::string("\x18\x05", 2),      // 5 in a byte it did not need
        std::string("\x1b\x00\x00\x00\x00\x00\x00\x00\x01", 9),
        "\x1b\xff\xff\xff\xff\xff\xff\xff\xff",                  // 2^64 - 1
        std::string("\x3b\x7f\xff\xff\xff\xff\xff\xff\xff", 9),  // -2^63
        std::string("\x3b\x00\x1f\xff\xff\xff\xff\xff\xff", 9),  // -2^53
        "\x3b\x0f\xff\xff\xff\xff\xff\xff\xff",                  // -2^60
        std::string("\x3b\x00\x40\x00\x00\x00\x00\x00\x05", 9),  // -(2^54 + 6), rounded once
        std::string("\xfb\x3f\xf0\x00\x00\x00\x00\x00\x00", 9),  // 1.0 as a double
        std::string("\xfa\x00\x00\x00\x01", 5),                  // the smallest float
        std::string("\xa1\x60\xf6", 3),                          // an empty key
        std::string("\x79\x00\x01\x41", 4),  // a text whose length took two bytes
    };
    for (const std::string& bytes : inputs) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_TRUE(ByReader(bytes).has_value());
        ExpectSameReading(bytes);
    }
    // Where the library misreads (the fuzzer found both): below -2^63 it wraps round (this one
    // to 0), and it takes a count of 2^64 - 1 for a length left open.
    const std::optional<Value> lowest = ByReader("\x3b\xff\xff\xff\xff\xff\xff\xff\xff");
    ASSERT_TRUE(lowest.has_value());
    EXPECT_EQ(lowest->asNumber(), -0x1p64);
    EXPECT_EQ(ByLibrary("\x3b\xff\xff\xff\xff\xff\xff\xff\xff")->asNumber(), 0.0);
    const std::string counted = "\x9b\xff\xff\xff\xff\xff\xff\xff\xff\x01\xff";
    EXPECT_FALSE(ByReader(counted).has_value());
    EXPECT_EQ(ByLibrary(counted), Value(Value::Array{Value(1)}));
}

// What the reader refuses, and where it says the fault is; the library refuses each too, but
// for the lengths left open, which it takes.
TEST(Cbor, RefusesWhatNoRecordHoldsNamingTheByte) {
    DocumentLimits small;
    small.maxDepth = 3;
    small.maxValues = 5;
    small.maxString = 4;
    const struct {
        const char* name;
        std::string bytes;
        DocumentLimits limits;
        std::size_t offset;
        const char* message;
    } cases[] = {
        {"nothing", "", kRecord, 0, "the bytes end where a value should start"},
        {"a head cut short", std::string("\x19\x01", 2), kRecord, 1,
         "the bytes end inside a value's head: it needs 2 bytes, 1 byte left"},
        {"an array cut short", "\x82\x81\x01", kRecord, 3,
         "the bytes end where a value should start"},
        {"a text claiming more than remains",
         std::string("\x7a\x00\x01\x00\x00"
                     "abc",
                     8),
         kRecord, 0, "a text of 65536 bytes, but only 3 bytes left"},
        {"an array claiming more than remains", std::string("\x9a\x00\x01\x00\x00\xf6", 6), kRecord,
         0, "an array of 65536 values, but only 1 byte left"},
        {"a map claiming more than remains", std::string("\xa3\x61k\x01\x61j", 5), kRecord, 0,
         "a map of 3 members, but only 4 bytes left"},
        {"a binary string", "\x82\x01\x43xyz", kRecord, 2, "binary strings are not allowed"},
        {"a tag", std::string("\xc1\x1a\x00\x00\x00\x00", 6), kRecord, 0,
         "tags are not allowed (tag 1)"},
        {"undefined", "\xf7", kRecord, 0, "'undefined' is not allowed"},
        {"a simple value", "\x81\xf0", kRecord, 1, "simple value 16 is not allowed"},
        {"a one-byte simple value", "\xf8\x20", kRecord, 0, "simple value 32 is not allowed"},
        {"reserved information", "\x1c", kRecord, 0, "reserved additional information 28"},
        {"a stray break", "\xff", kRecord, 0, "a break outside any open length"},
        {"a streamed array", "\x9f\x01\xff", kRecord, 0, "a length left open"},
        {"a streamed text", "\x7f\x61z\xff", kRecord, 0, "a length left open"},
        {"a key that is no text", std::string("\xa1\x01\x02", 3), kRecord, 1,
         "a map's key must be a text"},
        {"a key twice", "\xa2\x61k\xf5\x61k\xf4", kRecord, 4, "key 'k' appears twice in one map"},
        {"too deep", "\x81\x81\x81\x81\xf6", small, 3, "nested deeper than 3 levels"},
        {"too many values", "\x85\x01\x02\x03\x04\x05", small, 0, "more than 5 values"},
        {"too many values, counted", "\x83\x01\x82\x02\x03\x04", small, 5, "more than 5 values"},
        {"a text too long",
         "\x65"
         "abcde",
         small, 0, "text longer than 4 bytes"},
        {"a key too long",
         "\xa1\x65"
         "abcde\x01",
         small, 1, "text longer than 4 bytes"},
        {"two values", std::string("\x01\x02\x03", 3), kRecord, 1, "2 bytes after the document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            engine::ReadCbor(c.bytes, c.limits);
            ADD_FAILURE() << "read";
        } catch (const DocumentFailure& failure) {
            EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
            EXPECT_EQ(failure.offset, c.offset);
        }
        ExpectSameReading(c.bytes, c.limits);
    }

    // A map past the members a scan checks finds a repeated key all the same.
    std::string forty = Written(ObjectOf(40));
    forty[1] = 41;  // the count, after its one-byte head 0xB8
    const std::size_t repeatAt = forty.size();
    const std::string bytes = forty + Written(Value("k7")) + "\xf6";
    try {
        engine::ReadCbor(bytes, kRecord);
        ADD_FAILURE() << "read";
    } catch (const DocumentFailure& failure) {
        EXPECT_EQ(failure.message, "key 'k7' appears twice in one map");
        EXPECT_EQ(failure.offset, repeatAt);
    }
    ExpectSameReading(bytes);
}

// Every input the record fuzzers kept, the seeds among them saved by earlier builds, read as
// the library reads it: as it is, and its payload behind a record's header.
TEST(Cbor, ReadsEveryCorpusInputAsTheLibraryDoes) {
    for (const char* target : {"record_codec", "cbor_reader"}) {
        testing_support::ReplayCorpus(target, [](const testing_support::CorpusFile& file) {
            ExpectSameReading(file.bytes);
            if (file.bytes.size() > engine::RecordCodec::kHeaderBytes) {
                ExpectSameReading(file.bytes.substr(engine::RecordCodec::kHeaderBytes));
            }
        });
    }
}
