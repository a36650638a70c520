// The JSON reader against the JSON library (tests/support/LibraryValue.h): on every input of the
// JSON fuzzers' corpora and on a table of edge cases, both take it to the same Value or both
// refuse it.
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/support/FuzzCorpus.h"
#include "tests/support/LibraryValue.h"

namespace {

using engine::DocumentFailure;
using engine::DocumentLimits;
using engine::Value;

std::optional<Value> ByLibrary(const std::string& text, const DocumentLimits& limits) {
    return testing_support::LibraryRead(text, nlohmann::json::input_format_t::json, limits);
}

std::optional<Value> ByReader(const std::string& text, const DocumentLimits& limits) {
    try {
        return engine::ReadJson(text, limits);
    } catch (const DocumentFailure&) {
        return std::nullopt;
    }
}

// One difference is meant: the library takes a NUL byte for the end of the input and ignores
// what follows; the reader refuses a document with one (JSON allows none outside escapes).
void ExpectSameReading(const std::string& text, const DocumentLimits& limits = {}) {
    const std::optional<Value> read = ByReader(text, limits);
    if (text.find('\0') != std::string::npos) {
        EXPECT_FALSE(read.has_value()) << text;
        return;
    }
    const std::optional<Value> expected = ByLibrary(text, limits);
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (expected) {
        EXPECT_TRUE(*read == *expected) << text;
    }
}

std::string ObjectOfKeys(int count, bool repeatLast) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    }
    return text + (repeatLast ? "\"k0\": 0}" : "\"end\": 0}");
}

TEST(JsonReader, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses) {
    const char* const cases[] = {
        // values and whitespace
        "null", " true ", "false", "\t\r\n[ ]\n", "{}", "[1, [2, [3]], {\"a\": {}}]",
        "\xEF\xBB\xBF{\"bom\": 1}",
        // numbers
        "0", "-0", "-0.0", "1.5e-3", "1E+2", "123456789012345678901234567890", "-9007199254740993",
        "18446744073709551615", "1e308", "1e400", "-1e400", "01", "1.", ".5", "-", "+1", "1e",
        "0x10", "1.5e", "[1,]", "[1 2]", "NaN", "Infinity",
        // texts
        R"("plain")", R"("\"\\\/\b\f\n\r\t")", R"("\u0041\u00e9\u4e2d")", R"("\ud83d\ude00")",
        R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\u12")", R"("\x")", "\"tab\there\"",
        "\"unclosed", "\"关卡\"", "\"\xC3\xA9\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\xFF\"", "\"\xF0\x9F\x98\x80\"",
        // objects
        R"({"a": 1, "a": 2})", R"({"a" 1})", R"({a: 1})", R"({"a": 1,})", R"({"a": 1 "b": 2})",
        "{\"a\": 1}}", "[1] [2]", "", "   ", "{\"a\":", "[", "tru", "nulll"};
    for (const char* text : cases) {
        ExpectSameReading(text);
    }
    ExpectSameReading(std::string("{}\0{]", 5));
    // Equal Values do not tell the zeros apart: an integer zero is +0, as the library reads it.
    EXPECT_FALSE(std::signbit(engine::ReadJson("-0", {}).asNumber()));
    EXPECT_TRUE(std::signbit(engine::ReadJson("-0.0", {}).asNumber()));
    ExpectSameReading(ObjectOfKeys(100, false));
    ExpectSameReading(ObjectOfKeys(100, true));  // found by the key set, past the scanned keys
    ExpectSameReading(ObjectOfKeys(5, true));
}

TEST(JsonReader, HoldsToItsLimitsAsTheLibraryDoes) {
    DocumentLimits small;
    small.maxDepth = 3;
    small.maxString = 4;
    small.maxValues = 5;
    for (const char* text :
         {"[[[]]]", "[[[[]]]]", R"(["abcd"])", R"(["abcde"])", R"({"abcde": 1})",
          R"(["\u00e9\u00e9"])", R"(["\u00e9\u00e9x"])", "[1,2,3,4]", "[1,2,3,4,5]"}) {
        ExpectSameReading(text, small);
    }
}

// Every input the JSON fuzzers kept reads the same with both.
TEST(JsonReader, ReadsTheFuzzCorporaAsTheLibraryDoes) {
    for (const char* target : {"scene_file", "level_table", "sdk_config"}) {
        testing_support::ReplayCorpus(
            target, [](const testing_support::CorpusFile& file) { ExpectSameReading(file.bytes); });
    }
}

TEST(JsonReader, TellsWhereItStopped) {
    for (const auto& [text, offset] :
         {std::pair{"[1, 2,, 3]", 6}, std::pair{R"({"a": 1, "a": 2})", 9},
          std::pair{"[\"\\q\"]", 2}, std::pair{"[1] x", 4}}) {
        try {
            engine::ReadJson(text, {});
            ADD_FAILURE() << text;
        } catch (const DocumentFailure& f) {
            EXPECT_EQ(f.offset, static_cast<std::size_t>(offset)) << text << ": " << f.message;
        }
    }
}

}  // namespace
