// The balancing page: one self-contained file with a chart per measure and a row per level.
#include "app/play/BalanceReport.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneFile.h"
#include "tests/support/TempDir.h"

namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Each level holds its number, whether the bot won, seconds, things swallowed, closest distance
// and difficulty. The remaining parts stay empty; tests that need them fill in a copy.
const play::BalanceRun kRun = {
    {{1, true, 7.3f, 1, 4.5f, 0.13f}, {2, false, 3.1f, 0, 0.9f, 0.29f}}, {}, {}, {}};

TEST(BalanceReport, ChartsEachMeasureAndListsEveryLevelWithItsOutcome) {
    const std::string html = play::BalanceReportHtml(kRun);
    // Without simulated players there is no win-rate chart, so only the three bot charts appear.
    EXPECT_EQ(Count(html, "<svg"), 3u);
    for (const char* title : {"Difficulty", "Bot margin", "Time of play"}) {
        EXPECT_NE(html.find(std::string("<h2>") + title + "</h2>"), std::string::npos) << title;
    }
    EXPECT_EQ(Count(html, "class=\"lost\""), 3u);  // level 2's bar in each chart
    // The row shows times and distances with two decimals, whereas the CSV keeps the short form
    // 3.1.
    EXPECT_NE(html.find("<tr><td>2</td><td>lost</td><td>3.10</td><td>0</td><td>0.90</td>"),
              std::string::npos);
    EXPECT_NE(html.find("1 of 2 levels won"), std::string::npos);
}

TEST(BalanceReport, ChartsThePlayersWinRateAndListsWhatTheBlindPlayersWon) {
    play::BalanceRun run = kRun;
    // Level, players, wins, difficulty: 19 of 20 is the 95 % and 7 of 20 the 35 % expected below.
    run.population = {{1, 20, 19, 0.13f}, {2, 20, 7, 0.29f}};
    run.blind = {{"hold1.5", {2}}, {"sweep-wide", {}}};
    const std::string html = play::BalanceReportHtml(run);
    EXPECT_EQ(Count(html, "<svg"), 4u);
    EXPECT_NE(html.find("Players' win rate (20 simulated players a level)"), std::string::npos);
    EXPECT_NE(html.find("<title>level 1: 95.00 %</title>"), std::string::npos);
    // 95 % reaches the 90 % mark for an easy level, so its bar gets that class.
    EXPECT_NE(html.find("class=\"easy\"><title>level 1"), std::string::npos);
    EXPECT_NE(html.find("class=\"lost\"><title>level 2: 35.00 %"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>hold1.5</td><td>1 of 1</td><td>2</td></tr>"), std::string::npos);
    // A player who won nothing still gets a row, with an empty list of levels.
    EXPECT_NE(html.find("<tr><td>sweep-wide</td><td>0 of 1</td><td></td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<td>7 of 20</td></tr>"), std::string::npos);
}

// Beside the page, the same results as JSON and CSV, with what they were measured with; the
// page says it too.
TEST(BalanceReport, WritesJsonAndCsvBesideThePageWithSeedCommitAndContent) {
    play::BalanceRun run = kRun;
    run.population = {{1, 20, 19, 0.13f}, {2, 20, 7, 0.29f}};
    run.source = {7, "1.0.0", "0164a56e9f12", "ec42fd9c", "2027-01-02T18:00:00.000Z"};
    testing_support::TempDir dir;
    std::string error;
    // Only the page's path is given; the JSON and CSV files take their names from it.
    ASSERT_TRUE(play::WriteBalanceReport(dir / "balance.html", run, error)) << error;
    const std::string html = testing_support::ReadBytes(dir / "balance.html");
    EXPECT_NE(html.find("Seed 7, 2027-01-02T18:00:00.000Z; holegame 1.0.0, commit 0164a56e9f12, "
                        "level table ec42fd9c"),
              std::string::npos);
    EXPECT_NE(html.find("90 % or more: easy"), std::string::npos) << "the light bars' legend";
    const engine::Value json =
        engine::ParseJson(testing_support::ReadBytes(dir / "balance.json"), "balance.json");
    EXPECT_EQ(json.Find("source")->Find("seed")->asNumber(), 7.0);
    EXPECT_EQ(json.Find("source")->Find("content")->asString(), "ec42fd9c");
    const engine::Value& level2 = json.Find("levels")->asArray()[1];
    EXPECT_EQ(level2.Find("players_won")->asNumber(), 7.0);
    // Compared as a whole value, so a number 0 in place of false would be noticed.
    EXPECT_EQ(*level2.Find("bot")->Find("won"), engine::Value(false));
    // Comparing the entire file fixes the column order, the 1 and 0 for won and lost, and the
    // final newline.
    EXPECT_EQ(testing_support::ReadBytes(dir / "balance.csv"),
              "level,difficulty,bot_won,bot_seconds,bot_swallowed,bot_closest,players,"
              "players_won,seed,commit,content\n"
              "1,0.13,1,7.3,1,4.5,20,19,7,0164a56e9f12,ec42fd9c\n"
              "2,0.29,0,3.1,0,0.9,20,7,7,0164a56e9f12,ec42fd9c\n");
    // The ending is appended here rather than swapped, since swapping would give the report's own
    // path and overwrite the page.
    EXPECT_EQ(play::BesideReport("out/x.json", ".json"), "out/x.json.json");
}

TEST(BalanceReport, NeedsNothingFromTheNetwork) {
    const std::string html = play::BalanceReportHtml(kRun);
    // Each of these marks a way for a page to load or link to something outside itself.
    for (const char* outside : {"<script", "src=", "href=", "<link", "@import", "url("}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
}

TEST(BalanceReport, WritesThePageAndReportsAFolderThatDoesNotExist) {
    testing_support::TempDir dir;
    std::string error;
    EXPECT_TRUE(play::WriteBalanceReport(dir / "balance.html", kRun, error)) << error;
    // Rendering the same run again must give identical text, so the page may not depend on the
    // moment of writing.
    EXPECT_EQ(testing_support::ReadBytes(dir.path() / "balance.html"),
              play::BalanceReportHtml(kRun));
    // The missing folder is not created: the write returns false and leaves a message in error.
    EXPECT_FALSE(play::WriteBalanceReport(dir / "missing/balance.html", kRun, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
