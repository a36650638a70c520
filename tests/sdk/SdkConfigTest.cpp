/*
 * Checks how SDK settings are read from a JSON file and a list of KEY=VALUE overrides. Most tests
 * call LoadSdkConfig, with an empty path where the overrides alone matter, then compare the typed
 * settings or search the text of the SdkConfigError thrown. Overrides apply in list order, so a
 * later one for the same key replaces an earlier one. One test calls ApplySdkOverride on a bare
 * object instead, to see the nesting before the keys are checked as settings.
 */
#include "sdk/SdkConfig.h"
#include "tests/support/FuzzCorpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace PublisherSdk;

TEST(SdkConfig, TheShippedSettingsReadAndNameEveryPlacementTheGameUses) {
    const SdkConfig config = LoadSdkConfig(HOLE_CONTENT_DIR "/sdk.json", {});
    for (const char* name : {"banner", "mini_video", "load_msg", "level_win", "exit_game",
                             "level_fail_mfzs", "dj_mfzs", "mediation_interstitial"}) {
        // EXPECT rather than ASSERT, so one run lists every missing name.
        EXPECT_NE(config.Find(name), nullptr) << name;
    }
    EXPECT_EQ(config.Find("dj_mfzs")->kind, PlacementKind::RewardedVideo);
    EXPECT_EQ(config.pacing.firstLevel, 3);
    EXPECT_EQ(config.pacing.minSeconds, 45.0f);
}

TEST(SdkConfig, OverridesSetDottedKeysAndReadValuesAsJsonOrText) {
    // A value that parses as JSON keeps its type: 2.5 is a number and [1,3] a list, while OPPO
    // does not parse and stays text. The channel is set twice to show that the last one wins, and
    // its quotes keep 123 a text, since a bare number is refused for this key.
    const SdkConfig config =
        LoadSdkConfig("", {"channel=OPPO", "exitDialog=true", "placements.v.kind=rewardedVideo",
                           "placements.v.ending=twice", "placements.v.ready=2.5",
                           "placements.i.kind=interstitial", "placements.i.levels=[1,3]",
                           "pacing.minSeconds=0", "channel=\"123\""});
    EXPECT_EQ(config.channel, std::optional<std::string>("123"));
    EXPECT_TRUE(config.exitDialog);
    const PlacementConfig* v = config.Find("v");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ending, VideoEnding::Twice);
    // A number given for ready selects AfterDelay and becomes the delay itself, here 2.5 seconds.
    EXPECT_EQ(v->ready, ReadyMode::AfterDelay);
    EXPECT_EQ(v->fillDelay, 2.5f);
    // No override sets seconds, so this is the default.
    EXPECT_EQ(v->seconds, 15.0f);
    // The levels are a list and not a range: [1,3] opens in 3 but not in 2.
    EXPECT_TRUE(config.Find("i")->OpensInLevel(3));
    EXPECT_FALSE(config.Find("i")->OpensInLevel(2));
    EXPECT_EQ(config.pacing.minSeconds, 0.0f);
    // JSON null leaves the channel unset instead of setting it to the text "null".
    EXPECT_FALSE(LoadSdkConfig("", {"channel=null"}).channel.has_value());
}

namespace {

// "a.a. ... .a" of `parts` parts.
std::string DottedKey(int parts) {
    // Three parts give "a.a.a". The length is 2 * parts - 1, hence the 129999 characters that the
    // error cases expect for 65000 parts.
    std::string key = "a";
    for (int i = 1; i < parts; ++i) {
        key += ".a";
    }
    return key;
}

}  // namespace

TEST(SdkConfig, AKeyOfTheMostPartsAllowedStillSets) {
    // Works on the document itself because LoadSdkConfig would refuse "a" as an unknown key.
    engine::Value document = engine::Value::MakeObject();
    ApplySdkOverride(document, DottedKey(8) + "=1");
    const engine::Value* node = &document;
    for (int i = 0; i < 8; ++i) {
        // Each step down follows one dotted part, so after eight the node is the value; the assert
        // stops the walk before a null node is followed.
        node = node->Find("a");
        ASSERT_NE(node, nullptr);
    }
    EXPECT_EQ(*node, engine::Value(1));
}

TEST(SdkConfig, ErrorsNameTheKeyAndTheBadValue) {
    struct Case {
        std::vector<std::string> overrides;
        std::string expected;
    };
    // Expected texts are fragments searched for anywhere in the message. The 500-letter value
    // shows how a long value is cut: the opening quote and 119 letters, 120 characters together,
    // stay before the dots.
    const std::vector<Case> cases = {
        {{"placements.v.kind=rewardedVideo", "placements.v.ending=sometimes"},
         R"(placements.v.ending: must be one of watched, closedEarly, failed, never, late, twice (got "sometimes"))"},
        {{"placements.v.ready=0"}, "placements.v.kind: is required (got null)"},
        {{"placements.v.kind=popup"}, R"(placements.v.kind: must be one of banner)"},
        {{"placements.v.kind=native", "placements.v.ready=-1"},
         "placements.v.ready: must be a number of seconds from 0 to 1000000 (got -1)"},
        {{"placements.v.kind=native", "placements.v.ready=soon"},
         R"(placements.v.ready: must be "always", "never" or a fill delay in seconds (got "soon"))"},
        {{"placements.v.kind=interstitial", "placements.v.levels=[1.5]"},
         "placements.v.levels: must be a whole number from -1000000000 to 1000000000 (got 1.5)"},
        {{"placements.v.kind=interstitial", "placements.v.levels=[1e30]"},
         "placements.v.levels: must be a whole number from -1000000000 to 1000000000 (got 1e+30)"},
        {{"placements.v.kind=banner", "placements.v.seconds=0"},
         "placements.v.seconds: must be a number of seconds above 0, at most 1000000 (got 0)"},
        {{"exitDialog=yes"}, R"(exitDialog: must be true or false (got "yes"))"},
        {{"chanel=vivo"}, R"(chanel: unknown key (got "vivo"))"},
        {{"pacing.firstlevel=2"}, "pacing.firstlevel: unknown key (got 2)"},
        {{"channel=7"}, "channel: must be a text or null (got 7)"},
        {{"toastSeconds=1e30"},
         "toastSeconds: must be a number of seconds above 0, at most 1000000 (got 1e+30)"},
        {{"placements.x.kind=native", "mediationInterstitial=x"},
         R"(mediationInterstitial: must name an interstitial placement (got "x"))"},
        {{"chanel=" + std::string(500, 'a')}, "(got \"" + std::string(119, 'a') + "...)"},
        {{"exitDialog"}, "--sdk exitDialog: expected KEY=VALUE"},
        {{"=1"}, "--sdk =1: expected KEY=VALUE"},
        {{"pacing..x=1"}, "empty part in key 'pacing..x'"},
        {{"channel=vivo", "channel.name=x"}, R"('channel' is not an object (got "vivo"))"},
        // Each part nests one object deeper: 65,000 of them overflowed the stack.
        {{DottedKey(65000) + "=1"}, ": the key has 129999 characters, at most 256"},
        {{DottedKey(9) + "=1"}, "--sdk a.a.a.a.a.a.a.a.a=1: the key has 9 dotted parts, at most 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overrides.back());
        try {
            LoadSdkConfig("", c.overrides);
            // Without this, a load that returned normally would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const SdkConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(SdkConfig, ABrokenFileNamesItself) {
    const std::string path = ::testing::TempDir() + "sdk_broken.json";
    // The first text is cut-off JSON; the second parses, but its top level is a list and not an
    // object.
    for (const char* text : {"{\"channel\": ", "[1, 2]"}) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the load. Opening the file again truncates what the previous round left.
        std::ofstream(path) << text;
        try {
            LoadSdkConfig(path, {"channel=vivo"});
            ADD_FAILURE() << "no error for " << text;
        } catch (const SdkConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
    // A path to a file that is gone is an error, unlike the empty path, which loads with overrides
    // alone.
    EXPECT_THROW(LoadSdkConfig(path, {}), SdkConfigError);
}

// Every seed of the config fuzzer either reads or is refused with SdkConfigError.
TEST(SdkConfig, FuzzCorpusReadsOrIsRefused) {
    testing_support::ReplayCorpus("sdk_config", [](const testing_support::CorpusFile& file) {
        try {
            LoadSdkConfig(file.path.string(), {});
        } catch (const SdkConfigError&) {
        }
    });
}
