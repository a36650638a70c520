// A game killed at any moment (the player swipes it away, the phone runs out of battery while
// the process dies first) keeps every preference write that had returned.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/KilledChild.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

namespace {

// Returns SQLite's own verdict, "ok" for a sound file, or the reason it could not be had. The open
// flags leave out SQLITE_OPEN_CREATE, so a missing file gives "cannot open" and not a new, empty
// database that would pass.
std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
        answer = sqlite3_step(s) == SQLITE_ROW
                     ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                     : sqlite3_errmsg(db);
        // The column text belongs to the statement, so it is copied into the answer before this
        // call frees it.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return answer;
}

void Fresh(const std::string& folder) {
    engine::ProcessState::ResetAll();
    engine::DataFolder::SetPath(folder);
}

}  // namespace

TEST(PlayerPrefsDurability, EveryAcknowledgedWriteSurvivesAKill) {
    testing_support::TempDir dir;
    const std::string store = dir / PlayerPrefs::kFileName;
    std::mt19937 random(42);
    std::map<std::string, int> acknowledged;
    int latest = -1;  // the last acknowledged value of the key every child overwrites
    for (int run = 0; run < testing_support::kKills; ++run) {
        Fresh(dir.path().string());  // no open connection may cross the fork
        const std::vector<long> acks = testing_support::RunAndKill(
            [&](const testing_support::Ack& ack) {
                for (int i = 0; i < 10000; ++i) {
                    // Values never repeat between runs and rise with time: run 3, write 41 gives
                    // 30041. That lets "latest" be compared by size below.
                    const int value = run * 10000 + i;
                    if (i % 3 == 2) {
                        PlayerPrefs::SetString(
                            "run" + std::to_string(run) + "." + std::to_string(i),
                            "关卡 " + std::to_string(value));
                    } else {
                        PlayerPrefs::SetInt("run" + std::to_string(run) + "." + std::to_string(i),
                                            value);
                    }
                    PlayerPrefs::SetInt("latest", value);
                    // Sent after both writes have returned, so one acknowledgement vouches for the
                    // numbered key and for "latest".
                    ack(i);
                }
            },
            std::uniform_int_distribution<int>(0, 12)(random));
        for (const long i : acks) {
            const int value = run * 10000 + static_cast<int>(i);
            acknowledged["run" + std::to_string(run) + "." + std::to_string(i)] = value;
            latest = value;
        }

        // A child killed early may not have created the store yet.
        if (std::filesystem::exists(store)) {
            ASSERT_EQ(IntegrityCheck(store), "ok") << "after kill " << run;
        }
        // Drops whatever this process holds, so the reads below come from the file the child left
        // behind.
        Fresh(dir.path().string());
        engine::LogCapture log;
        for (const long i : acks) {
            const std::string key = "run" + std::to_string(run) + "." + std::to_string(i);
            const int value = run * 10000 + static_cast<int>(i);
            if (i % 3 == 2) {
                ASSERT_EQ(PlayerPrefs::GetString(key), "关卡 " + std::to_string(value)) << key;
            } else {
                ASSERT_EQ(PlayerPrefs::GetInt(key), value) << key;
            }
        }
        // The write after the last acknowledged one may or may not have landed.
        const int found = PlayerPrefs::GetInt("latest", -1);
        // If 30041 was the last acknowledged value, 30041 and 30042 are both fine, but 30040 means
        // a lost write. With nothing ever written, found and latest are both -1.
        ASSERT_TRUE(found == latest || (found > latest && found <= run * 10000 + 10000))
            << "after kill " << run << ": latest " << found << ", acknowledged " << latest;
        // A write that landed without being acknowledged is the new floor: a later run must not
        // fall back behind it.
        latest = found;
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 0) << log.texts().front();
    }
    // Earlier runs' writes are all still there at the end.
    Fresh(dir.path().string());
    // The map holds numbers only, so the text entries (every third index) are skipped here; the
    // index is parsed back from the key, 345 from "run12.345".
    for (const auto& [key, value] : acknowledged) {
        const int i = std::stoi(key.substr(key.find('.') + 1));
        if (i % 3 != 2) {
            ASSERT_EQ(PlayerPrefs::GetInt(key), value) << key;
        }
    }
    // Guards against a run of kills so early that hardly anything was written and the checks above
    // had nothing to prove.
    EXPECT_GT(acknowledged.size(), static_cast<std::size_t>(testing_support::kKills));
    engine::ProcessState::ResetAll();
}
