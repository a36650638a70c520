/*
 * Exercises the journal of SDK calls, both as entries held in memory and as JSON lines in an
 * attached file. Each test drives the SDK facets or the journal directly, then checks the entries,
 * the file or the error text. The file tests keep one order: attach, make the calls, detach, then
 * read. The journal hangs off the shared backend, so the tests rely on the fixture resetting
 * process state before each of them.
 */
#include "sdk/SdkJournal.h"

#include <fstream>

#include "engine/core/SceneFile.h"
#include "sdk/CameraShake.h"
#include "sdk/MediationAds.h"
#include "sdk/PublisherSdk.h"
#include "tests/sdk/SdkFixture.h"

using namespace PublisherSdk;

using SdkJournalTest = SdkFixture;

// An ad session scripted end to end and read back from the journal file.
TEST_F(SdkJournalTest, AdSessionReadsBackFromTheJournalFile) {
    const std::string path = ::testing::TempDir() + "sdk_journal_session.jsonl";
    // Clears what an interrupted run may have left; a missing file only makes remove return an
    // error, which is ignored.
    std::remove(path.c_str());
    std::string error;
    ASSERT_TRUE(Backend().journal().AttachFile(path, LineFile::Start::Fresh, error)) << error;
    // Set before the first call, because every line is later expected to carry this session.
    Backend().journal().SetSession("3f9a");
    Configure(
        {"placements.level_fail_mfzs.kind=rewardedVideo", "placements.level_fail_mfzs.seconds=2"});
    int rewards = 0;
    // One step brings the world to frame 1, the frame expected on the isAdReady line.
    world.Step();
    ASSERT_TRUE(SdkAds::isAdReady("level_fail_mfzs"));
    // Only a Success adds to the count, so the later check for exactly 1 catches both a missing
    // reward and a doubled one.
    SdkAds::openAd("level_fail_mfzs",
                   [&](AdResult r, const AdParams&) { rewards += r == AdResult::Success; });
    // Three seconds of frames outlast the two-second video, so the answer arrives within this run.
    RunSeconds(3);
    EXPECT_EQ(rewards, 1);
    Backend().journal().DetachFile();

    std::ifstream in(path);
    std::vector<engine::Value> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(engine::ParseJson(line, path));
    }
    // Gives an empty text when the value is not a string. The key itself must be present, since
    // the result of Find is followed unchecked.
    const auto text = [](const engine::Value& line, const char* key) {
        return line.Find(key)->isString() ? line.Find(key)->asString() : std::string();
    };
    ASSERT_EQ(lines.size(), 4u);  // the video's "shown" line between the request and the answer
    EXPECT_EQ(text(lines[2], "facet"), "shown");
    // With "shown" taken out, the indexes below are 0 for isAdReady, 1 for the openAd request and
    // 2 for its answer.
    lines.erase(lines.begin() + 2);
    EXPECT_EQ(text(lines[0], "call"), "isAdReady");
    EXPECT_EQ(*lines[0].Find("result"), engine::Value(true));
    // The function argument is journaled as the word "callback".
    EXPECT_EQ(*lines[1].Find("args"),
              engine::Value(engine::Value::Array{"level_fail_mfzs", "callback"}));
    // The request has no result of its own; the outcome comes as the separate callback line.
    EXPECT_TRUE(lines[1].Find("result")->isNull());
    EXPECT_EQ(text(lines[2], "facet"), "callback");
    EXPECT_EQ(text(lines[2], "call"), "openAd");
    EXPECT_EQ(text(lines[2], "result"), "Success");
    EXPECT_EQ(lines[0].Find("frame")->asNumber(), 1.0);
    // The answer belongs to a later frame than the request, so it was not given inside openAd.
    EXPECT_GT(lines[2].Find("frame")->asNumber(), lines[1].Find("frame")->asNumber());
    for (const engine::Value& line : lines) {  // joined to the analytics by session and time
        EXPECT_EQ(text(line, "session"), "3f9a");
        // 24 characters is the length of a UTC time with milliseconds, such as
        // 2024-05-01T12:00:00.250Z.
        EXPECT_EQ(text(line, "time").size(), 24u);
    }
    std::remove(path.c_str());
}

TEST_F(SdkJournalTest, EveryFacetJournalsItsArgumentsAndResult) {
    // The world is never stepped in this test, so the expected lines all say frame 0.
    Configure({"channel=vivo"});
    SdkStats::customEvent("video", {{"b", "2"}, {"a", "1"}});
    SdkCore::getChannel();
    SdkAds::openNativeAdAt("mini_video", 450, 540, 10, 134);
    MediationAds::showBanner(BannerPosition::Bottom, BannerType::Banner);
    CameraShake::Instance().shakeOnce(4, 4, 0.1f, 1);
    const auto& e = Backend().journal().entries();
    // Five calls make six entries, because the banner adds a "shown" entry after its own.
    ASSERT_EQ(e.size(), 6u);
    // The wall time differs run to run: a fixed one stands in for it.
    const auto line = [](JournalEntry entry) {
        // The entry was passed by value, so the journal's own copy keeps its real time.
        entry.time = "2024-05-01T12:00:00.250Z";
        return SdkJournal::ToJsonLine(entry);
    };
    EXPECT_EQ(
        line(e[0]),
        R"({"time":"2024-05-01T12:00:00.250Z","session":"","frame":0,"facet":"SdkStats","call":"customEvent","args":["video",{"b":"2","a":"1"}],"result":null})");
    EXPECT_EQ(
        line(e[1]),
        R"({"time":"2024-05-01T12:00:00.250Z","session":"","frame":0,"facet":"SdkCore","call":"getChannel","args":[],"result":"vivo"})");
    EXPECT_EQ(e[2].args, engine::Value(engine::Value::Array{"mini_video", 450, 540, 10, 134}));
    EXPECT_EQ(e[3].args, engine::Value(engine::Value::Array{"bottom", "banner"}));
    // The plug-in's banner came on screen (the native card named no placement: it did not).
    EXPECT_EQ(
        line(e[4]),
        R"({"time":"2024-05-01T12:00:00.250Z","session":"","frame":0,"facet":"shown","call":"banner","args":["MediationAds"],"result":null})");
    // 0.1f widens to a double before it is written, which gives 0.10000000149011612 and not 0.1.
    EXPECT_EQ(
        line(e[5]),
        R"({"time":"2024-05-01T12:00:00.250Z","session":"","frame":0,"facet":"CameraShake","call":"shakeOnce","args":[4,4,0.10000000149011612,1],"result":null})");
    EXPECT_EQ(Backend().journal().Find("SdkCore", "getChannel").size(), 1u);
}

TEST_F(SdkJournalTest, AJournalFileThatCannotBeOpenedIsAClearError) {
    std::string error;
    EXPECT_FALSE(Backend().journal().AttachFile("/nonexistent-dir/journal.jsonl",
                                                LineFile::Start::Fresh, error));
    EXPECT_NE(error.find("/nonexistent-dir/journal.jsonl"), std::string::npos);
}

// A long session keeps a window of the newest calls in memory; the file gets every one.
TEST_F(SdkJournalTest, MemoryHoldsTheNewestCallsAndTheFileHoldsThemAll) {
    const std::string path = ::testing::TempDir() + "sdk_journal_window.jsonl";
    std::remove(path.c_str());
    std::string error;
    ASSERT_TRUE(Backend().journal().AttachFile(path, LineFile::Start::Fresh, error)) << error;
    // With 500 calls beyond the window, numbers 0 to 499 drop out and the oldest entry left is
    // "500".
    const int calls = static_cast<int>(SdkJournal::kRecentEntries) + 500;
    for (int i = 0; i < calls; ++i) {
        SdkStats::customEvent("call", std::to_string(i));
    }
    Backend().journal().DetachFile();

    const auto& entries = Backend().journal().entries();
    ASSERT_EQ(entries.size(), SdkJournal::kRecentEntries);
    EXPECT_EQ(entries.front().args, engine::Value(engine::Value::Array{"call", "500"}));
    EXPECT_EQ(entries.back().args,
              engine::Value(engine::Value::Array{"call", std::to_string(calls - 1)}));
    // The count includes the calls that memory has already dropped.
    EXPECT_EQ(Backend().journal().recordedCount(), calls);
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, calls);
    std::remove(path.c_str());
}
