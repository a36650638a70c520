/*
 * Compares the JSON writer's output with exact texts, and for strings also parses it back with the
 * engine's own reader.
 */
#include "sdk/JsonText.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/SceneFile.h"

using PublisherSdk::ToJsonText;

TEST(JsonText, EscapesTextsAndKeepsUtf8) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The nul case passes its length, 5, since a C string would end at the zero. Malformed UTF-8
    // gives one replacement character per rejected byte, so the three-byte surrogate becomes
    // three.
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x1f\x7f", R"("\u001f\u007f")"},
        {"广告还没准备好！", "\"广告还没准备好！\""},
        {"\xF0\x9F\x8E\xAE", "\"\xF0\x9F\x8E\xAE\""},
        {"bad\xC3", R"("bad\ufffd")"},                // cut short
        {"\xC0\xAF", R"("\ufffd\ufffd")"},            // overlong
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // surrogate
    };
    for (const Case& c : cases) {
        const std::string json = ToJsonText(engine::Value(c.text));
        EXPECT_EQ(json, c.json);
        EXPECT_NO_THROW(engine::ParseJson(json, "line")) << json;
    }
}

TEST(JsonText, NumbersAndStructures) {
    engine::Value v = engine::Value::MakeObject();
    v.Set("n", 0.1);
    v.Set("i", -20);
    // JSON has no infinity, so it is written as null; the other members keep the order in which
    // they were set.
    v.Set("inf", std::numeric_limits<double>::infinity());
    v.Set("list", engine::Value(engine::Value::Array{true, nullptr, "x"}));
    v.Set("empty", engine::Value::MakeObject());
    EXPECT_EQ(ToJsonText(v), R"({"n":0.1,"i":-20,"inf":null,"list":[true,null,"x"],"empty":{}})");
}
