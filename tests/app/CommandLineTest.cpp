// The executable as a user meets it: what it does with files that are not files and with bad
// values, run as its own process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/OddFiles.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::OddFile;

testing_support::ProgramRun Holegame(std::vector<std::string> args,
                                     const testing_support::RunLimits& limits = {}) {
    return testing_support::RunProgram(HOLEGAME, args, limits);
}

// A content folder that is the game's own, entry by entry, except for one file put in place by
// the test (`replaced`, relative to the content folder).
std::string ContentWith(const testing_support::TempDir& dir, const std::string& replaced) {
    const fs::path content = dir.path() / "content";
    const fs::path real(HOLE_CONTENT_DIR);
    const std::string top = fs::path(replaced).begin()->string();
    fs::create_directory(content);
    for (const fs::directory_entry& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        if (name != top) {
            fs::create_symlink(entry.path(), content / name);
        } else if (entry.is_directory()) {
            fs::create_directory(content / name);
            for (const fs::directory_entry& inner : fs::directory_iterator(entry.path())) {
                if (content / name / inner.path().filename() != content / replaced) {
                    fs::create_symlink(inner.path(), content / name / inner.path().filename());
                }
            }
        }
    }
    return (content / replaced).string();
}

// Every file the game opens, given on the command line, in the content or in the data folder:
// a FIFO, a folder or a socket there is refused at once, naming the path, with exit code 2.
// Before, a FIFO blocked the game for ever before its first frame.
TEST(CommandLine, EveryFileTheGameOpensMustBeARegularFile) {
    struct Target {
        const char* name;
        // Makes the arguments and returns the path the odd file goes to.
        std::string (*place)(const testing_support::TempDir&, std::vector<std::string>&);
    };
    const Target targets[] = {
        {"--input",
         [](const auto& d, auto& a) {
             return a.insert(a.end(), {"--input", d / "in"}), d / "in";
         }},
        {"--log",
         [](const auto& d, auto& a) {
             return a.insert(a.end(), {"--log", d / "log"}), d / "log";
         }},
        {"--scene",
         [](const auto& d, auto& a) {
             a.erase(a.begin() + 1, a.begin() + 3);  // the default scene goes
             return a.insert(a.end(), {"--scene", d / "scene"}), d / "scene";
         }},
        {"--journal",
         [](const auto& d, auto& a) {
             return a.insert(a.end(), {"--journal", d / "j"}), d / "j";
         }},
        {"--report",
         [](const auto& d, auto& a) {
             a = {"--headless", "--autoplay", "--levels", "1", "--data-dir", d / "data"};
             return a.insert(a.end(), {"--report", d / "report"}), d / "report";
         }},
        {"SDK settings",
         [](const auto& d, auto& a) {
             const std::string path = ContentWith(d, "sdk.json");
             return a.insert(a.end(), {"--content", (d.path() / "content").string()}), path;
         }},
        {"level table",
         [](const auto& d, auto& a) {
             const std::string path = ContentWith(d, "levels/levels.json");
             return a.insert(a.end(), {"--content", (d.path() / "content").string()}), path;
         }},
        {"preference store", [](const auto& d, auto&) { return d / "data/prefs.db"; }},
        {"store's log", [](const auto& d, auto&) { return d / "data/prefs.db-wal"; }},
        {"analytics", [](const auto& d, auto&) { return d / "data/analytics.jsonl"; }},
        {"save file", [](const auto& d, auto&) { return d / "data/data2.dat"; }},
    };
    for (const Target& target : targets) {
        for (const OddFile kind : testing_support::kOddFiles) {
            testing_support::TempDir dir;
            fs::create_directory(dir.path() / "data");
            std::vector<std::string> args{"--headless", "--scene",    "lv1",       "--frames",
                                          "1",          "--data-dir", dir / "data"};
            const std::string path = target.place(dir, args);
            testing_support::MakeOddFile(path, kind);
            const testing_support::ProgramRun run = Holegame(args);
            const std::string what = std::string(target.name) + " as " + Described(kind);
            EXPECT_FALSE(run.hung) << what;
            EXPECT_EQ(run.exitCode, 2) << what << "\n" << run.output;
            EXPECT_NE(run.output.find("'" + path + "'"), std::string::npos) << what << "\n"
                                                                            << run.output;
            EXPECT_NE(run.output.find(Described(kind)), std::string::npos) << what << "\n"
                                                                           << run.output;
            EXPECT_EQ(fs::symlink_status(path).type(), kind == OddFile::Fifo ? fs::file_type::fifo
                                                       : kind == OddFile::Folder
                                                           ? fs::file_type::directory
                                                           : fs::file_type::socket)
                << what << ": left as it was";
        }
    }
}

// One rule for every kind of bad input: exit code 2 and a line that says what is wrong, where,
// and what is allowed. Content and scene errors used to exit 1.
TEST(CommandLine, BadInputOfEveryKindExits2WithAMessageThatNamesIt) {
    testing_support::TempDir dir;
    const std::string data = dir / "data";
    const std::string brokenScene = dir / "broken.json";
    testing_support::WriteBytes(brokenScene, "{\"objects\": [");
    const std::string levels = ContentWith(dir, "levels/levels.json");
    testing_support::WriteBytes(levels, "{}");
    const std::string content = (dir.path() / "content").string();
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"--headless", "--frames", "-1"},
         "expected a whole number of frames from 0 to 2147483647, got '-1'"},
        {{"--headless", "--frames", "1e308"}, "from 0 to 2147483647, got '1e308'"},
        {{"--headless", "--data-dir", data, "--scene", "nowhere"},
         "--scene: no scene named 'nowhere' in the build list, and no file at that path"},
        {{"--headless", "--data-dir", data, "--scene", brokenScene},
         "--scene: " + brokenScene + ": line 1"},
        {{"--headless", "--autoplay", "--players", "1", "--seed", "-1"},
         "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {{"--headless", "--data-dir", data, "--content", content, "--scene", "lv1"}, levels},
        {{"--headless", "--data-dir", data, "--log", dir / "absent/run.log"},
         "'" + (dir / "absent/run.log") + "': No such file or directory"},
        {{"--headless", "--data-dir", data, "--input", dir / "absent.txt"},
         "'" + (dir / "absent.txt") + "': No such file or directory"},
        {{"--headless", "--journal-append"}, "--journal-append requires --journal"},
    };
    for (const auto& c : cases) {
        const testing_support::ProgramRun run = Holegame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back() << "\n" << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
        EXPECT_LT(run.output.size(), 400u) << "one clear line, not a wall: " << run.output;
    }
    const std::string help = Holegame({"--help"}).output;
    EXPECT_NE(help.find("2 for bad input"), std::string::npos) << help;
}

// A file-size limit reached by any file the game writes (the store's log first) used to end the
// game with SIGXFSZ (exit code 153). A refused write now takes the full-disk path: the store is
// read, the remembered level resumes, the player is told once that progress cannot be saved,
// and the run ends normally with the file as it was.
TEST(CommandLine, AFileSizeLimitIsAFullDiskNotTheEnd) {
    testing_support::TempDir dir;
    engine::DataFolder::SetPath(dir / "data");
    engine::PlayerPrefs::SetString("last", "lv3");
    engine::ProcessState::ResetAll();
    const std::string before = testing_support::ReadBytes(dir / "data/prefs.db");
    const testing_support::ProgramRun run = Holegame(
        {"--headless", "--verbose", "--data-dir", dir / "data", "--frames", "30"}, {.fileSize = 0});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("I| sceneName3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Progress cannot be saved this run"), std::string::npos);
    EXPECT_EQ(testing_support::ReadBytes(dir / "data/prefs.db"), before);
}

// A journal holds one run's calls: a second run into the same file replaces them, unless it is
// asked to append. Two runs used to mix their rows in one file.
TEST(CommandLine, TheJournalIsFreshEachRunUnlessAskedToAppend) {
    testing_support::TempDir dir;
    const std::string journal = dir / "journal.jsonl";
    const auto lines = [&] {
        const std::string text = testing_support::ReadBytes(journal);
        return std::count(text.begin(), text.end(), '\n');
    };
    const std::vector<std::string> run{"--headless", "--data-dir", dir / "data", "--scene", "lv1",
                                       "--frames",   "5",          "--journal",  journal};
    ASSERT_EQ(Holegame(run).exitCode, 0);
    const auto once = lines();
    ASSERT_GT(once, 0);
    ASSERT_EQ(Holegame(run).exitCode, 0);
    EXPECT_EQ(lines(), once);
    std::vector<std::string> appending = run;
    appending.push_back("--journal-append");
    ASSERT_EQ(Holegame(appending).exitCode, 0);
    EXPECT_EQ(lines(), 2 * once);
}

}  // namespace
