// The JSON reader's limits and error positions, and the fuzzers' findings replayed.
#include "engine/core/SceneFile.h"

#include <gtest/gtest.h>

#include "support/CoreTestWorld.h"
#include "tests/support/FuzzCorpus.h"

using engine::ParseJson;
using engine::SceneError;

namespace {
// Returns the error text, or an empty string when parsing succeeds. Searching the empty string for
// an expected fragment gives npos, so a document that is wrongly accepted fails the caller's
// check. Exceptions of other types are not caught and fail the test.
std::string ErrorOf(const std::string& text, const engine::ReadLimits& limits = {}) {
    try {
        ParseJson(text, "f.json", limits);
    } catch (const SceneError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(SceneFile, ParsesIntoOrderedValues) {
    const engine::Value v = ParseJson(R"({"b": 1, "a": [true, null, "关卡"]})", "f.json");
    ASSERT_TRUE(v.isObject());
    // Members are reached by position and keep the order of the document: "b" comes first although
    // "a" sorts before it.
    EXPECT_EQ(v.asObject()[0].first, "b");
    EXPECT_EQ(v.Find("b")->asNumber(), 1);
    EXPECT_EQ(v.Find("a")->asArray()[2].asString(), "关卡");
}

TEST(SceneFile, RefusesWhatIsBeyondItsLimitsOrBroken) {
    engine::ReadLimits small;
    small.maxBytes = 64;
    small.maxString = 8;
    small.maxValues = 10;
    EXPECT_NE(ErrorOf(std::string(200, ' '), small).find("larger than 64 bytes"),
              std::string::npos);
    // Nine characters against a limit of eight. The whole document is 13 bytes, so the size limit
    // of 64 cannot be what refuses it.
    EXPECT_NE(ErrorOf(R"(["123456789"])", small).find("text longer than 8 bytes"),
              std::string::npos);
    EXPECT_NE(ErrorOf("[1,2,3,4,5,6,7,8,9,10,11]", small).find("more than 10 values"),
              std::string::npos);
    // Uses the default limits. The refusal must come from the depth, long before the end of the
    // input shows that no bracket is closed.
    EXPECT_NE(ErrorOf(std::string(100000, '[')).find("nested deeper than 64"), std::string::npos);
    EXPECT_NE(ErrorOf("{\n  \"a\": 1,\n  \"b\" 2\n}").find("f.json: line 3"), std::string::npos);
    EXPECT_NE(ErrorOf("").find("f.json"), std::string::npos);
    EXPECT_NE(ErrorOf(R"({"a": 1, "a": 2})").find("key 'a' appears twice"), std::string::npos);
}

TEST(SceneFile, MissingFileNamesThePath) {
    try {
        engine::ReadJsonFile("/nonexistent/scene.json");
        FAIL();
    } catch (const SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/scene.json"), std::string::npos);
    }
}

// Every input the scene-file fuzzer kept (and every crasher it found) must load or be refused
// with a SceneError, never crash.
TEST(SceneFile, FuzzCorpusLoadsOrIsRefused) {
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    testing_support::ReplayCorpus("scene_file", [](const testing_support::CorpusFile& file) {
        try {
            // Built anew for each input and destroyed on both paths, also when the load throws, so
            // nothing from one input reaches the next. The step after a successful load runs the
            // new objects through one frame.
            engine::World world;
            world.LoadDocumentNow(ParseJson(file.bytes, file.path.string()), "fuzz");
            world.Step();
        } catch (const SceneError&) {
        }
    });
}
