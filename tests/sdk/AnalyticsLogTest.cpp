/*
 * Sends events through the stats calls and through loggers built in the tests, then reads the JSON
 * lines back from disk to judge what was written. The fixture's backend supplies one logger, while
 * tests that need a second run, a damaged install id or a broken path construct their own. The
 * data folder has to be set before the first event, since it decides where the lines land. Folders
 * with fixed names are emptied first, because the log appends and lines left by an earlier run
 * would change the counts.
 */
#include "sdk/AnalyticsLog.h"

#include <filesystem>
#include <fstream>

#include "engine/core/SceneFile.h"
#include "sdk/PublisherSdk.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/DiskFull.h"
#include "tests/support/TempDir.h"

using namespace PublisherSdk;

namespace {

// Parses each line as a JSON document of its own. A file that cannot be opened gives an empty
// list, since the first getline fails at once, so check the size before taking an element.
std::vector<engine::Value> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<engine::Value> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(engine::ParseJson(line, path));
    }
    return lines;
}

}  // namespace

using AnalyticsLogTest = SdkFixture;

TEST_F(AnalyticsLogTest, StatsEventsAreAppendedWithTimeAndSession) {
    const std::string folder = ::testing::TempDir() + "sdk_analytics_ok";
    std::filesystem::remove_all(folder);
    Backend().analytics().SetDataFolder(folder);
    Backend().analytics().SetContext({"1.2.3", "5d41402a", "android"});
    SdkStats::startLevel("Level3");
    SdkStats::failLevel("Level3", "0");
    SdkStats::customEvent("VideoAD_Play", "dj_mfzs");
    // The keys are out of alphabetical order to show that the order given is the order written.
    // The newline inside the value has to be escaped: written raw it would cut this record in two
    // and break the one-event-per-line format.
    SdkStats::customEvent("milestone", {{"z", "1"}, {"a", "\"quoted\"\n"}});
    const auto lines = ReadLines(folder + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    const std::string install = lines[0].Find("install")->asString();
    EXPECT_EQ(install.size(), 32u);
    for (const engine::Value& line : lines) {
        EXPECT_EQ(line.asObject()[0].first, "time");
        EXPECT_EQ(line.asObject()[1].first, "session");
        EXPECT_EQ(line.Find("session")->asString(), Backend().analytics().sessionId());
        // The date takes 10 characters, the T 1, the time with milliseconds 12 and the Z 1: 24.
        EXPECT_EQ(line.Find("time")->asString().size(), 24u);  // 2024-05-01T12:00:00.250Z
        EXPECT_EQ(line.Find("install")->asString(), install);
        EXPECT_EQ(*line.Find("schema"), engine::Value(AnalyticsLog::kSchemaVersion));
        EXPECT_EQ(line.Find("app")->asString(), "1.2.3");
        EXPECT_EQ(line.Find("content")->asString(), "5d41402a");
        EXPECT_EQ(line.Find("platform")->asString(), "android");
        EXPECT_TRUE(line.Find("frame")->isNumber());
    }
    EXPECT_EQ(lines[0].Find("event")->asString(), "startLevel");
    EXPECT_EQ(lines[1].Find("score")->asString(), "0");
    EXPECT_EQ(lines[2].Find("label")->asString(), "dj_mfzs");
    const engine::Value& attributes = *lines[3].Find("attributes");
    ASSERT_EQ(attributes.asObject().size(), 2u);
    EXPECT_EQ(attributes.asObject()[0].first, "z");
    EXPECT_EQ(attributes.Find("a")->asString(), "\"quoted\"\n");
    std::filesystem::remove_all(folder);
}

// Two runs on one data folder are one install in two sessions; a damaged install file gives a
// new install id; a simulated player's file carries the id it is given.
TEST_F(AnalyticsLogTest, AnInstallKeepsItsIdAcrossRunsAndEachRunIsASession) {
    const std::string folder = ::testing::TempDir() + "sdk_analytics_install";
    std::filesystem::remove_all(folder);
    // Each call builds a logger and destroys it on return, so an id can reach the next run only
    // through the folder. The file keeps earlier lines, hence the last one is this run's.
    const auto run = [&] {
        AnalyticsLog analytics;
        analytics.SetDataFolder(folder);
        analytics.Append("startLevel", {});
        const engine::Value last = ReadLines(folder + "/analytics.jsonl").back();
        return std::pair{last.Find("install")->asString(), last.Find("session")->asString()};
    };
    const auto [install1, session1] = run();
    const auto [install2, session2] = run();
    EXPECT_EQ(install1, install2);
    EXPECT_NE(session1, session2);
    // The temporary stream truncates the stored id and closes at the end of this statement, so the
    // damaged text is on disk before the next run starts.
    std::ofstream(folder + "/analytics.install") << "not an id";
    EXPECT_NE(run().first, install1);

    AnalyticsLog analytics;
    analytics.SetDataFolder(folder);
    // Nothing here creates the players folder, so the single line read back also shows that the
    // logger makes it.
    analytics.UseFile(folder + "/players/player-1.jsonl", "sim-1");
    analytics.Append("failLevel", {});
    const auto lines = ReadLines(folder + "/players/player-1.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Find("install")->asString(), "sim-1");
    EXPECT_EQ(lines[0].Find("session")->asString(), analytics.sessionId());
    std::filesystem::remove_all(folder);
}

TEST_F(AnalyticsLogTest, AnUnwritableFileIsReportedOnceAndPlayGoesOn) {
    for (const char* problem : {"folder is a file", "disk full"}) {
        SCOPED_TRACE(problem);
        // The log is emptied for each problem; otherwise the second pass would count the first
        // one's warning too.
        log.Clear();
        LineFile file;
        AnalyticsLog analytics;
        // A regular file stands where the data folder should be, so no file can be created beneath
        // it.
        const std::string blocker = ::testing::TempDir() + "sdk_analytics_blocker";
        std::ofstream(blocker) << "x";
        if (std::string(problem) == "disk full") {
            const std::string path = ::testing::TempDir() + "sdk_analytics_full.jsonl";
            std::filesystem::remove(path);
            file.SetPath(path);
            // The full disk lasts until the end of this branch. Without the check that it is
            // active, both appends could succeed and the case would test nothing.
            testing_support::DiskFull full;
            ASSERT_TRUE(full.active());
            file.Append("{}");
            file.Append("{}");
            EXPECT_TRUE(file.failed());
        } else {
            analytics.SetDataFolder(blocker);
            analytics.Append("startLevel", {});
            analytics.Append("startLevel", {});
        }
        // One warning in all, and one with this text, means the second failed append added nothing
        // to the log.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SDK: cannot"), 1);
        std::filesystem::remove(blocker);
    }
}

// The file never grows past its stated size: the line that would pass it moves the file to
// analytics.jsonl.1 (the one before that is dropped) and starts a fresh file, so the newest
// events are always in analytics.jsonl. A long soak once grew it without end.
TEST_F(AnalyticsLogTest, TheFileIsRotatedAtItsSizeKeepingOnePreviousFile) {
    testing_support::TempDir folder;
    const std::string path = folder / AnalyticsLog::kFileName;
    // Ten bytes of room are less than the timestamp of one event needs, so the very first event
    // has to rotate the file.
    const std::string nearlyFull(AnalyticsLog::kMaxFileBytes - 10, 'x');
    testing_support::WriteBytes(path, nearlyFull);
    testing_support::WriteBytes(path + ".1", "the oldest lines");
    Backend().analytics().SetDataFolder(folder.path().string());
    SdkStats::startLevel("Level3");
    // Equal bytes show that the full file was moved whole and that the older text in its place is
    // gone.
    EXPECT_EQ(testing_support::ReadBytes(path + ".1"), nearlyFull);
    ASSERT_EQ(ReadLines(path).size(), 1u);
    SdkStats::finishLevel("Level3", "0");
    EXPECT_EQ(ReadLines(path).size(), 2u) << "the fresh file goes on";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              3)
        << "the file, the one before it and the install id";
}
