#pragma once
// PrefsDatabase: the SQLite file behind PlayerPrefs, holding typed entries each guarded by a
// CRC-32, under a versioned schema. PlayerPrefs decides what to do when a file cannot be used;
// this class only opens, checks, reads and writes.
//
// Journal: write-ahead log with synchronous=NORMAL. Every write is its own transaction, and
// its log frames are in the file (the operating system's cache) before the call returns, so a
// killed process keeps every write it was told about and the store stays intact; no write has
// to wait for the disk. Checkpoint() copies the log into the main file and syncs it, which
// makes the writes survive a power cut as well. A rollback journal would need the same sync on
// every single write to give the same promise.
//
// The log is checkpointed when the store opens (so a log damaged later can cost at most what
// was written after that), and whenever the game marks a moment that matters (Save: a level's
// progress written). A log whose tail SQLite cannot use is one warning line at open.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/PlayerPrefs.h"

struct sqlite3;

namespace engine {

class PrefsDatabase {
  public:
    static constexpr int kSchemaVersion = 1;

    enum class OpenStatus {
        Ok,
        Corrupt,     // not a database, a header SQLite never writes, fails its integrity check,
                     // tables or columns that are not this game's (or none left), an entry that
                     // fails its checksum, or a write-ahead log that wiped every entry
        Newer,       // written by a newer version of the game; left untouched
        Unwritable,  // cannot be created or written (read-only folder, full disk, locked)
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;  // for anything but Ok
    };

    // Opens (creating if needed) and checks the store file; null unless the status is Ok.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, OpenResult& result);
    // What the store file at `path` holds, read without writing anything (for a run that cannot
    // write it: a full disk, a read-only folder) and put in a store in memory; null unless the
    // status is Ok (Corrupt, Newer, or Unwritable when it cannot be read either).
    static std::unique_ptr<PrefsDatabase> OpenReadOnlyCopy(const std::string& path,
                                                           OpenResult& result);
    // A store that lives in memory only, for runs that cannot save.
    static std::unique_ptr<PrefsDatabase> OpenInMemory();
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Absent, of another kind, or damaged (logged): nullopt.
    std::optional<int> GetInt(std::string_view key);
    std::optional<float> GetFloat(std::string_view key);
    std::optional<std::string> GetString(std::string_view key);
    bool Has(std::string_view key);
    // Every intact entry in key order; damaged ones are logged and skipped.
    std::vector<PrefEntry> List();

    enum class WriteResult {
        Committed,
        TooLarge,  // the value is beyond what the store holds; the store itself is fine
        Failed,    // the store could not be written (a full disk, a lock, damage, ...)
    };
    // Each is committed before it returns; a failure is logged naming the key and the file, and
    // leaves the store as it was.
    WriteResult SetInt(std::string_view key, int value);
    WriteResult SetFloat(std::string_view key, float value);
    WriteResult SetString(std::string_view key, std::string_view value);
    WriteResult Delete(std::string_view key);
    WriteResult DeleteAll();
    // Copies the write-ahead log into the main file and syncs it to disk.
    bool Checkpoint();
    // A store in memory holding exactly what this one holds; null (logged) if it cannot be made.
    std::unique_ptr<PrefsDatabase> CopyToMemory();

    const std::string& path() const { return path_; }

  private:
    struct Connection;
    struct Entry;
    PrefsDatabase(std::unique_ptr<Connection> connection, std::string path);
    // Reads every entry, checking each; `count` receives how many there are.
    static OpenResult CheckEntries(sqlite3* db, long long& count);
    std::optional<Entry> Read(std::string_view key);
    WriteResult Write(std::string_view key, const Entry& entry);

    std::unique_ptr<Connection> connection_;
    std::string path_;
};

}  // namespace engine
