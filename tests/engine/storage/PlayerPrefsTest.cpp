#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/DiskFull.h"
#include "support/FuzzCorpus.h"
#include "support/TempDir.h"

using engine::LogLevel;
using engine::PlayerPrefs;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace fs = std::filesystem;

namespace {

// Gives each test its own empty folder and a log capture that lasts as long as the test. TearDown
// runs before the members are destroyed, so the process state is reset while the folder still
// exists.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { UseFolder(dir.path().string()); }
    void TearDown() override { engine::ProcessState::ResetAll(); }

    // A fresh process's state, with the data folder pointed at `folder`.
    static void UseFolder(const std::string& folder) {
        engine::ProcessState::ResetAll();
        engine::DataFolder::SetPath(folder);
    }
    std::string store() const { return dir / PlayerPrefs::kFileName; }
    // Lists the damaged stores that were set aside. A moved write-ahead log shares the name prefix
    // and is filtered out, so one replaced store counts once.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal")) {
                out.push_back(e.path());
            }
        }
        return out;
    }

    testing_support::TempDir dir;
    engine::LogCapture log;
};

// Runs a statement over a separate connection, so rows can be changed without the store's own code
// keeping its checksums or version in step.
void Sql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST_F(PlayerPrefsTest, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv1");
    // Without a given default, text reads as empty and numbers as 0.
    EXPECT_EQ(PlayerPrefs::GetString("last"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("last"));
    EXPECT_TRUE(PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerPrefsTest, EachKindRoundTripsExactlyAcrossRuns) {
    const std::vector<std::pair<std::string, int>> ints = {{"zero", 0},
                                                           {"minus", -1},
                                                           {"min", std::numeric_limits<int>::min()},
                                                           {"max", std::numeric_limits<int>::max()},
                                                           {"关卡", 60}};
    // These are values that a conversion to text or a plain comparison could lose: the sign of
    // zero, infinity, NaN, and the smallest and largest magnitudes.
    const std::vector<std::pair<std::string, float>> floats = {
        {"f.tenth", 0.1f},
        {"f.negzero", -0.0f},
        {"f.inf", std::numeric_limits<float>::infinity()},
        {"f.nan", std::numeric_limits<float>::quiet_NaN()},
        {"f.tiny", std::numeric_limits<float>::denorm_min()},
        {"f.max", std::numeric_limits<float>::max()}};
    // The explicit lengths keep the embedded nul bytes, which a plain literal would end at. The
    // quotes, the ?1 and the %s would show up any key or value pasted into SQL or a format string.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"last", "lv60"},
        {"cjk", "关卡 1 顺利通过"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"'; DROP TABLE entries; --", "\"quoted\" 'and' ?1 %s"},
        {std::string("key\0with nul", 12), "both keys exist"}};
    auto check = [&](const char* when) {
        for (const auto& [key, value] : ints) {
            // The default differs from every stored number, so a missing entry cannot pass for a
            // stored one.
            EXPECT_EQ(PlayerPrefs::GetInt(key, 12345), value) << key << " " << when;
        }
        for (const auto& [key, value] : floats) {
            // Compared bit by bit, because NaN is unequal to itself and -0.0 equals 0.0 under ==.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat(key, 1.0f)),
                      std::bit_cast<std::uint32_t>(value))
                << key << " " << when;
        }
        for (const auto& [key, value] : texts) {
            EXPECT_EQ(PlayerPrefs::GetString(key, "default"), value) << key << " " << when;
        }
        // "key" was never written. If keys were cut at the nul byte, the entry stored under
        // "key\0with nul" would answer here.
        EXPECT_EQ(PlayerPrefs::GetString("key", "default"), "default") << when;
    };
    for (const auto& [key, value] : ints) {
        PlayerPrefs::SetInt(key, value);
    }
    for (const auto& [key, value] : floats) {
        PlayerPrefs::SetFloat(key, value);
    }
    for (const auto& [key, value] : texts) {
        PlayerPrefs::SetString(key, value);
    }
    check("before closing");
    // The second check has to open the file again, so it proves what was stored and not what was
    // remembered.
    PlayerPrefs::Close();
    check("after reopening");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PlayerPrefsTest, AnEntryOfAnotherKindReadsAsTheDefault) {
    PlayerPrefs::SetInt("sound", 1);
    // No conversion takes place between kinds: the stored 1 reads neither as "1" nor as 1.0.
    EXPECT_EQ(PlayerPrefs::GetString("sound", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("sound", 2.5f), 2.5f);
    PlayerPrefs::SetString("sound", "on");  // a write replaces the entry, kind and all
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("sound"), "on");
    EXPECT_TRUE(PlayerPrefs::HasKey("sound"));
}

TEST_F(PlayerPrefsTest, DeletesOneKeyOrAllOfThem) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key does nothing and logs nothing, as the error count at the end
    // confirms.
    PlayerPrefs::DeleteKey("never there");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    // Closing after each deletion shows that the deletions reached the file.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The developer overlay's listing: every entry in key order, its latest kind and value as
// text; a row damaged after the store opened is reported and left out, not shown as a value.
TEST_F(PlayerPrefsTest, EntriesListEveryEntryInKeyOrderAndLeaveDamagedOnesOut) {
    using Kind = engine::PrefEntry::Kind;
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    PlayerPrefs::SetString("last", "lv12");
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetInt("coins", -7);
    PlayerPrefs::SetInt("music", 1);
    PlayerPrefs::SetString("music", "on");  // a key keeps only its latest kind
    const std::vector<engine::PrefEntry> expected = {
        {"coins", Kind::Int, "-7"},
        {"last", Kind::String, "lv12"},
        {"music", Kind::String, "on"},
        {"volume", Kind::Float, "0.1"},
    };
    EXPECT_EQ(PlayerPrefs::Entries(), expected);

    // Changes the value but leaves the stored checksum as it was, so the two no longer agree.
    Sql(store(), "UPDATE entries SET value = 'lv13' WHERE key = 'last'");
    // Leaves out expected[1], the damaged "last"; one bad row must not hide the others.
    const std::vector<engine::PrefEntry> intact = {expected[0], expected[2], expected[3]};
    EXPECT_EQ(PlayerPrefs::Entries(), intact);
    EXPECT_EQ(log.Count(LogLevel::Error, "entry 'last' fails its checksum"), 1);
}

// After Save the main file alone holds every write: nothing waits in the write-ahead log.
TEST_F(PlayerPrefsTest, SaveMovesEveryWriteIntoTheMainFile) {
    PlayerPrefs::SetString("last", "lv7");
    PlayerPrefs::Save();
    // The log file still exists but is empty; file_size would throw if it were gone.
    EXPECT_EQ(fs::file_size(store() + "-wal"), 0u);
    testing_support::TempDir copy;
    // Only the main file is copied, so a write still waiting in the log would be missing from the
    // copy.
    fs::copy_file(store(), copy / PlayerPrefs::kFileName);
    UseFolder(copy.path().string());
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv7");
}

TEST_F(PlayerPrefsTest, AStoreThatIsNotADatabaseIsMovedAsideAndReplaced) {
    std::string garbage;
    for (int i = 0; i < 200; ++i) {
        garbage += "this is no preference store ";
    }
    WriteBytes(store(), garbage);
    // This log belongs to the broken store and must not be left beside the new one, where SQLite
    // would look for it.
    WriteBytes(store() + "-wal", "stale log of the broken store");
    EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv1");
    // Damage, the move and the new location are all told in a single error line, so the count
    // stays at one.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "'" + store() + "' is damaged"), 1) << log.texts().back();
    const std::vector<fs::path> aside = MovedAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), garbage);  // kept for recovery
    EXPECT_EQ(log.Count(LogLevel::Error, aside[0].string()), 1);

    // The replacement must be a working store: it saves, survives a reopen and causes no further
    // errors.
    PlayerPrefs::SetString("last", "lv2");
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv2");
    EXPECT_TRUE(PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Bytes that change inside a value, a key or the header are found when the store opens.
TEST_F(PlayerPrefsTest, ChangedBytesAreDetectedAndTheStoreReplaced) {
    const struct {
        const char* name;
        const char* marker;  // the bytes to change
    } cases[] = {{"inside a text value", "marker-text-value"},
                 {"inside a key", "marker-key"},
                 {"in the file header", "SQLite format 3"}};
    for (const auto& c : cases) {
        UseFolder(dir.path().string());
        // The folder is shared by the cases, so each begins by emptying the store the last one
        // left.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("name", "marker-text-value");
        PlayerPrefs::SetInt("marker-key", 42);
        PlayerPrefs::Close();
        std::string bytes = ReadBytes(store());
        // Keys and text values stand uncompressed in the file, so a marker can be found by a plain
        // search.
        const std::size_t at = bytes.find(c.marker);
        ASSERT_NE(at, std::string::npos) << c.name;
        // Flips one bit of the marker's fourth byte: 'k' (0x6B) becomes 'o' (0x6F), so
        // "marker-key" turns into "maroer-key". The length stays the same, so the damage is in the
        // content alone.
        bytes[at + 3] ^= 0x04;
        WriteBytes(store(), bytes);

        log.Clear();
        EXPECT_EQ(PlayerPrefs::GetString("name", "d"), "d") << c.name;
        // The whole store is replaced, so an entry whose own bytes were untouched reads as its
        // default too.
        EXPECT_EQ(PlayerPrefs::GetInt("marker-key", -1), -1) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error, "moved it to"), 1) << c.name;
        ASSERT_EQ(MovedAside().size(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(MovedAside()[0]), bytes) << c.name;
        // Clears the way for the next case, which again expects exactly one moved store.
        fs::remove(MovedAside()[0]);
    }
}

// Header values SQLite takes as promises rather than damage (a write version above 2 opens the
// file read-only, a schema format above 4 is an "unsupported file format") are damage all the
// same: the store moves aside with its write-ahead log, one line says so, and the run saves
// again. A store that is only locked by another process is left where it is.
TEST_F(PlayerPrefsTest, ADamagedHeaderIsMovedAsideWithItsLogButALockedStoreIsLeftAlone) {
    // The offsets point into SQLite's file header: byte 18 is the write version, and byte 47 the
    // lowest byte of the four-byte, big-endian schema format.
    const struct {
        const char* name;
        std::size_t at;
        unsigned char value;
    } cases[] = {{"write version 6 (read-only)", 18, 6},
                 {"write version 255", 18, 255},
                 {"schema format 5 (unsupported)", 47, 5},
                 {"schema format 255", 47, 255}};
    for (const auto& c : cases) {
        UseFolder(dir.path().string());
        PlayerPrefs::SetString("last", "lv9");
        PlayerPrefs::Close();
        std::string bytes = ReadBytes(store());
        bytes[c.at] = static_cast<char>(c.value);
        WriteBytes(store(), bytes);
        // Planted after the close, so it can be recognised later by its text next to the moved
        // store.
        WriteBytes(store() + "-wal", "the damaged store's log");

        log.Clear();
        EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv1") << c.name;
        // The new store is writable, so the damage costs the old values but not the ability to
        // save.
        EXPECT_TRUE(PlayerPrefs::CanSave()) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name << ": " << log.texts().back();
        EXPECT_EQ(log.Count(LogLevel::Error, "is damaged (its header is damaged"), 1) << c.name;
        const std::vector<fs::path> aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(aside[0]), bytes) << c.name;
        EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "the damaged store's log") << c.name;
        PlayerPrefs::SetString("last", "lv2");
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetString("last"), "lv2") << c.name;
        fs::remove(aside[0]);
        fs::remove(aside[0].string() + "-wal");
    }

    // Another process holds the write lock beyond the wait: this run cannot save, and the store
    // stays in place as it was.
    UseFolder(dir.path().string());
    PlayerPrefs::SetString("last", "lv9");
    PlayerPrefs::Close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(store().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once, where a plain BEGIN would wait for the first write. This
    // second connection plays the other process.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    log.Clear();
    // The value does not matter here; the call makes the store open and run into the lock.
    PlayerPrefs::GetString("last");
    EXPECT_FALSE(PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot write the preference store"), 1);
    // Ends the run that could not save. Once the lock is released, the next read opens the same
    // file and finds the old value intact.
    PlayerPrefs::Close();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv9");
}

// Whatever bytes change, a read gives the stored value or the default, never a wrong value,
// and a store that lost anything was reported.
TEST_F(PlayerPrefsTest, RandomlyFlippedBytesNeverReadAsWrongValues) {
    for (int i = 0; i < 30; ++i) {
        // Levels run from 1 to 1074 (29 * 37 + 1), so none can be mistaken for the default of -1.
        PlayerPrefs::SetInt("level" + std::to_string(i), i * 37 + 1);
        PlayerPrefs::SetString("name" + std::to_string(i), "关卡 " + std::to_string(i));
    }
    PlayerPrefs::Close();
    // Each trial starts from this copy, so damage does not add up from one trial to the next.
    const std::string pristine = ReadBytes(store());
    // The fixed seed makes a failing trial repeatable.
    std::mt19937 random(1234);
    int replaced = 0;
    for (int trial = 0; trial < 60; ++trial) {
        std::string bytes = pristine;
        const int flips = std::uniform_int_distribution<int>(1, 8)(random);
        for (int f = 0; f < flips; ++f) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            // XOR with 1 to 255 changes the byte on every flip, though two flips on the same byte
            // may cancel out.
            bytes[at] ^= static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        }
        WriteBytes(store(), bytes);
        UseFolder(dir.path().string());
        log.Clear();
        bool intact = true;
        for (int i = 0; i < 30; ++i) {
            const int level = PlayerPrefs::GetInt("level" + std::to_string(i), -1);
            const std::string name = PlayerPrefs::GetString("name" + std::to_string(i), "-");
            ASSERT_TRUE(level == i * 37 + 1 || level == -1) << "trial " << trial << ": " << level;
            ASSERT_TRUE(name == "关卡 " + std::to_string(i) || name == "-")
                << "trial " << trial << ": " << name;
            intact = intact && level != -1 && name != "-";
        }
        // Flips in unused bytes may harm no value, so an error is demanded only when something was
        // lost. It must name the store.
        if (!intact) {
            EXPECT_GE(log.Count(LogLevel::Error, store()), 1) << "trial " << trial;
        }
        for (const fs::path& p : MovedAside()) {
            ++replaced;
            fs::remove(p);
        }
        PlayerPrefs::Close();
    }
    EXPECT_GT(replaced, 0) << "no trial damaged the store; the test no longer tests detection";
}

TEST_F(PlayerPrefsTest, AStoreFromANewerGameIsLeftUntouched) {
    PlayerPrefs::SetInt("level_MRPL", 4);
    PlayerPrefs::Close();
    // Version 2 is what this game takes for a newer layout.
    Sql(store(), "UPDATE schema_version SET version = 2");
    const std::string before = ReadBytes(store());

    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL", 1), 1);
    PlayerPrefs::SetInt("level_MRPL", 5);  // kept in memory for this run
    // The write is visible to this run although the file is never touched.
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL", 1), 5);
    EXPECT_FALSE(PlayerPrefs::CanSave());
    PlayerPrefs::Close();
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Progress cannot be saved"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "newer version"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, store()), 1);
    // Byte equality shows that neither the read, the refused write nor the close altered the newer
    // game's data.
    EXPECT_EQ(ReadBytes(store()), before);
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PlayerPrefsTest, AFolderThatCannotBeWrittenRunsOnDefaultsAndSaysSoOnce) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created.
    WriteBytes(dir / "blocked", "a file where the data folder should be");
    UseFolder(dir / "blocked/holegame");
    EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv1");
    PlayerPrefs::SetString("last", "lv3");
    EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv3");
    // Saving with no store to save to must not log a second time; the count below stays at one.
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::CanSave());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Progress cannot be saved"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "blocked/holegame"), 1);
}

// A full disk: the write fails and says so; the run keeps the new value (and every later one)
// in memory and says once that progress cannot be saved; the file keeps what it had.
TEST_F(PlayerPrefsTest, AFailedWriteIsKeptForTheRunAndTheFileKeepsTheEarlierValue) {
    PlayerPrefs::SetInt("level_MRPL", 1);
    PlayerPrefs::SetString("last", "lv4");
    // Puts the first values firmly in the file before the disk fills up.
    PlayerPrefs::Save();
    {
        testing_support::DiskFull full;
        // Without this, a simulation that failed to start would let the writes succeed and blur
        // what the test shows.
        ASSERT_TRUE(full.active());
        PlayerPrefs::SetInt("level_MRPL", 2);
        PlayerPrefs::SetString("last", "lv5");
        // By now the run works from memory, so this adds no error either.
        PlayerPrefs::DeleteKey("never there");
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot save 'level_MRPL' in '" + store() + "'"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Progress cannot be saved"), 1);
    // Two lines in all: one for the write that failed and one saying that progress is lost. The
    // later write of "last" adds none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_FALSE(PlayerPrefs::CanSave());
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv5");
    // The listing shows the values held in memory. "last" comes before "level_MRPL" because 'a'
    // sorts before 'e'.
    const std::vector<engine::PrefEntry> run = {{"last", engine::PrefEntry::Kind::String, "lv5"},
                                                {"level_MRPL", engine::PrefEntry::Kind::Int, "2"}};
    EXPECT_EQ(PlayerPrefs::Entries(), run);
    PlayerPrefs::Close();  // the run ends

    // The values kept for the run are gone with it, and the file answers with what was saved
    // before the disk filled.
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv4");
    EXPECT_TRUE(PlayerPrefs::CanSave());
    PlayerPrefs::SetInt("level_MRPL", 3);  // room again: writes go through
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL"), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

namespace {

// The store's files as a killed process leaves them: the write-ahead log still holding the
// writes made since the store opened (Close would have checkpointed them).
struct KilledStore {
    std::string main;
    std::string log;
};

KilledStore Snapshot(const std::string& store) {
    return {ReadBytes(store), ReadBytes(store + "-wal")};
}

void Restore(const std::string& store, const KilledStore& files) {
    fs::remove(store + "-shm");
    WriteBytes(store, files.main);
    WriteBytes(store + "-wal", files.log);
}

}  // namespace

// A store that cannot be written at start (here a full disk) is still read: the run plays on
// what it holds, in memory, says once that progress cannot be saved, and the file keeps the
// player's progress for the next run. It used to play from the defaults.
TEST_F(PlayerPrefsTest, AStoreThatCannotBeWrittenAtStartIsStillRead) {
    PlayerPrefs::SetString("last", "lv11");
    PlayerPrefs::SetInt("level_MRPL", 10);
    PlayerPrefs::Close();
    {
        testing_support::DiskFull full;
        ASSERT_TRUE(full.active());
        EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv11");
        EXPECT_EQ(PlayerPrefs::GetInt("level_MRPL", 1), 10);
        EXPECT_FALSE(PlayerPrefs::CanSave());
        PlayerPrefs::SetString("last", "lv12");
        EXPECT_EQ(PlayerPrefs::GetString("last"), "lv12") << "the run keeps its progress";
        PlayerPrefs::Close();
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.texts().back();
    EXPECT_EQ(log.Count(LogLevel::Error, "goes on with what the store holds"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv11");
    EXPECT_TRUE(PlayerPrefs::CanSave());
    EXPECT_TRUE(MovedAside().empty());
}

// A store file that holds nothing yet (a run that died as it created it) on a full disk: the
// run's copy in memory is a store like any other and takes the run's writes. (The fuzzer found
// that the copy of an empty file had no tables, so every write was lost.)
TEST_F(PlayerPrefsTest, AnEmptyStoreFileOnAFullDiskStillTakesTheRunsWrites) {
    for (const std::string& bytes : {std::string(), std::string(4096, '\0')}) {
        UseFolder(dir.path().string());
        fs::remove(store() + "-wal");
        WriteBytes(store(), bytes);
        testing_support::DiskFull full;
        ASSERT_TRUE(full.active());
        PlayerPrefs::SetString("last", "lv2");
        EXPECT_EQ(PlayerPrefs::GetString("last"), "lv2") << bytes.size() << " bytes";
        EXPECT_FALSE(PlayerPrefs::CanSave());
        PlayerPrefs::Close();
    }
}

// A store whose tables are not the ones this game writes (one wrong letter in a column name
// passes SQLite's own check), or that holds another program's tables, is damage: moved aside,
// and the run saves again. It used to fail every run without ever being moved aside.
TEST_F(PlayerPrefsTest, AStoreWithoutThisGamesSchemaIsMovedAside) {
    const std::string version =
        "CREATE TABLE schema_version(version INTEGER NOT NULL); INSERT INTO schema_version "
        "VALUES(1);";
    const std::string columns =
        "kind INTEGER NOT NULL, value NOT NULL, checksum INTEGER NOT NULL);";
    const std::string cases[] = {
        version + "CREATE TABLE entries(kez TEXT PRIMARY KEY NOT NULL, " + columns,
        version + "CREATE TABLE entrier(key TEXT PRIMARY KEY NOT NULL, " + columns,
        "CREATE TABLE photos(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO photos VALUES(1, "
        "'beach');",
    };
    for (const std::string& schema : cases) {
        UseFolder(dir.path().string());
        Sql(store(), schema.c_str());
        log.Clear();
        PlayerPrefs::SetString("last", "lv2");
        EXPECT_TRUE(PlayerPrefs::CanSave()) << schema;
        EXPECT_EQ(log.Count(LogLevel::Error, "is damaged ("), 1) << schema;
        ASSERT_EQ(MovedAside().size(), 1u) << schema;
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetString("last"), "lv2") << schema;
        PlayerPrefs::Close();
        for (const fs::path& p : MovedAside()) {
            fs::remove(p);
        }
        fs::remove(store());
    }
}

// A write-ahead log from another database is replayed by SQLite as if it were the store's and
// took every entry with it, silently. Now the store is damage, kept aside with that log.
TEST_F(PlayerPrefsTest, AForeignWriteAheadLogIsDamageAndKeptAside) {
    PlayerPrefs::SetString("last", "lv7");
    PlayerPrefs::Close();
    const std::string other = dir / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE notes(t TEXT);"
                           "INSERT INTO notes VALUES('not a preference');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string foreign = ReadBytes(other + "-wal");
    ASSERT_GT(foreign.size(), 32u);
    WriteBytes(store() + "-wal", foreign);

    EXPECT_EQ(PlayerPrefs::GetString("last", "lv1"), "lv1");
    EXPECT_EQ(log.Count(LogLevel::Error, "is damaged (its tables are notes"), 1)
        << log.texts().back();
    ASSERT_EQ(MovedAside().size(), 1u);
    EXPECT_EQ(ReadBytes(MovedAside()[0].string() + "-wal"), foreign);
    EXPECT_TRUE(PlayerPrefs::CanSave());
}

// A log whose last frames are damaged rolls the store back to its last intact write, which
// SQLite does without a word: one warning now says so. The store checkpoints as it opens, so
// such damage can only ever cost what was written since.
TEST_F(PlayerPrefsTest, ADamagedLogTailIsOneWarningAndCostsOnlyTheWritesInIt) {
    PlayerPrefs::SetString("last", "lv3");
    PlayerPrefs::Close();
    PlayerPrefs::GetString("last");  // opens, checkpointing; the next write goes to the log
    PlayerPrefs::SetString("last", "lv4");
    KilledStore killed = Snapshot(store());
    ASSERT_GT(killed.log.size(), 32u);
    PlayerPrefs::Close();
    killed.log[killed.log.size() - 100] ^= 0x5a;
    Restore(store(), killed);
    UseFolder(dir.path().string());

    log.Clear();
    EXPECT_EQ(PlayerPrefs::GetString("last"), "lv3");
    EXPECT_EQ(log.Count(LogLevel::Warning, "frames that could not be used"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, store()), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(PlayerPrefs::CanSave());
}

// Damage SQLite finds itself (the header's magic, page size or read version, page 1) used to
// lose the store's log: SQLite deleted it as the failed connection closed. The copy kept aside
// now has it, byte for byte.
TEST_F(PlayerPrefsTest, DamageSQLiteFindsItselfKeepsTheLogWithTheCopyAside) {
    const struct {
        const char* name;
        std::size_t at;
        unsigned char value;
    } cases[] = {{"magic", 3, 'X'},
                 {"page size", 16, 0x03},
                 {"read version", 19, 9},
                 {"page 1 (its page type)", 100, 0xff}};
    for (const auto& c : cases) {
        UseFolder(dir.path().string());
        PlayerPrefs::SetString("last", "lv5");
        PlayerPrefs::Close();
        PlayerPrefs::GetString("last");
        PlayerPrefs::SetString("last", "lv6");
        KilledStore killed = Snapshot(store());
        PlayerPrefs::Close();
        killed.main[c.at] = static_cast<char>(c.value);
        Restore(store(), killed);
        UseFolder(dir.path().string());

        log.Clear();
        EXPECT_TRUE(PlayerPrefs::CanSave()) << c.name;
        EXPECT_TRUE(PlayerPrefs::ProgressKeptAside())
            << c.name << ": " << ::testing::PrintToString(log.texts());
        const std::vector<fs::path> aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(ReadBytes(aside[0]), killed.main) << c.name;
        EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), killed.log) << c.name;
        PlayerPrefs::Close();
        for (const fs::path& p : fs::directory_iterator(dir.path())) {
            fs::remove(p);
        }
    }
}

// The damaged-store fuzz corpus (a store file, optionally followed by a mark and its log):
// each opens and reads back everything it lists, or is refused with a reason; the seeds made
// from a sound store open, and those from a newer game are left as newer.
TEST_F(PlayerPrefsTest, TheDamagedStoreCorpusOpensOrIsRefusedWithAReason) {
    using engine::PrefsDatabase;
    int opened = 0;
    testing_support::ReplayCorpus("damaged_store", [&](const testing_support::CorpusFile& file) {
        const std::string_view mark = "\n--wal--\n";
        const std::string_view bytes = file.bytes;
        const std::size_t at = bytes.find(mark);
        fs::remove(store() + "-wal");
        fs::remove(store() + "-shm");
        WriteBytes(store(), std::string(bytes.substr(0, at)));
        if (at != std::string_view::npos) {
            WriteBytes(store() + "-wal", std::string(bytes.substr(at + mark.size())));
        }
        PrefsDatabase::OpenResult result;
        const std::unique_ptr<PrefsDatabase> db = PrefsDatabase::Open(store(), result);
        const std::string name = file.path.filename().string();
        if (!db) {
            EXPECT_FALSE(result.reason.empty());
            EXPECT_NE(name, "seed-store");
            EXPECT_TRUE(name != "seed-store-newer" ||
                        result.status == PrefsDatabase::OpenStatus::Newer);
            return;
        }
        ++opened;
        for (const engine::PrefEntry& entry : db->List()) {
            EXPECT_TRUE(db->Has(entry.key)) << entry.key;
        }
    });
    EXPECT_GT(opened, 0);
}
