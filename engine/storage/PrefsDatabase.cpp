#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/storage/Crc32.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An id is the index into both kSql and Connection::statements, so the order here must match the
// order of the SQL texts below.
enum StatementId { kGet, kSet, kHas, kDelete, kDeleteAll, kList, kStatementCount };

// Keys and values are always bound as parameters: they come from game code and, through it,
// from players and files, and must never become part of the SQL text.
constexpr std::array<const char*, kStatementCount> kSql = {
    "SELECT kind, value, checksum FROM entries WHERE key = ?1",
    "INSERT OR REPLACE INTO entries(key, kind, value, checksum) VALUES(?1, ?2, ?3, ?4)",
    "SELECT 1 FROM entries WHERE key = ?1",
    "DELETE FROM entries WHERE key = ?1",
    "DELETE FROM entries",
    "SELECT key, kind, value, checksum FROM entries ORDER BY key",
};

// BEGIN IMMEDIATE takes the write lock at once, so of two copies starting together the second
// waits and then finds the version row instead of adding another. On an existing store the script
// changes nothing. The inserted 1 has to agree with kSchemaVersion. The value column has no
// declared type, so SQLite keeps integers and text as they were bound, which FromRow relies on
// when it tests the column type.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL);"
    "INSERT INTO schema_version(version) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM schema_version);"
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " value NOT NULL, checksum INTEGER NOT NULL);"
    "COMMIT;";

bool IsCorruption(int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF is 11, SQLITE_CORRUPT.
    rc &= 0xFF;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
}

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLite takes the length as an int, and a negative one would mean "read up to the NUL".
    // Returning SQLITE_TOOBIG lets Finish report such text as TooLarge rather than as a failing
    // store.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return SQLITE_TOOBIG;
    }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement is
    // stepped.
    return sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    // The text is fetched before its byte count because fetching may convert the value, and the
    // count must describe the converted form. Using the count keeps NUL characters inside the
    // text. A NULL column gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

// The first column of every row of a query without parameters.
int QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    // A row sets rc back to SQLITE_OK so the loop steps again; SQLITE_DONE or an error ends it. A
    // failed prepare skips the loop and leaves s null, which sqlite3_finalize accepts.
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        rows.push_back(ColumnText(s, 0));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

// A row in memory, without its key. The Kind numbers are stored in the file and enter the
// checksum, so changing one would make existing entries unreadable.
struct PrefsDatabase::Entry {
    enum Kind : int { Int = 1, Float = 2, String = 3 };
    int kind = Int;
    std::int64_t number = 0;  // Int: the value; Float: the bits of the value
    std::string text;         // String

    // Covers the key too, so an entry cannot silently turn into another key's value.
    std::uint32_t Checksum(std::string_view key) const {
        // The key length comes first so that bytes cannot move between key and text unnoticed: key
        // "ab" with text "c" and key "a" with text "bc" join to the same bytes but differ in
        // length. Shifting writes the low byte first on any machine; a six-letter Int key gives 6,
        // 0, 0, 0, 1.
        unsigned char head[5];
        const std::uint32_t keyLength = static_cast<std::uint32_t>(key.size());
        for (int i = 0; i < 4; ++i) {
            head[i] = static_cast<unsigned char>(keyLength >> (8 * i));
        }
        head[4] = static_cast<unsigned char>(kind);
        std::uint32_t crc = Crc32(head, sizeof head);
        crc = Crc32(key, crc);
        if (kind == String) {
            return Crc32(text, crc);
        }
        // Int and Float both go in as eight bytes, low byte first. An Int of -1 is sign-extended
        // and gives eight 0xFF bytes.
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) {
            bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(number) >> (8 * i));
        }
        return Crc32(bytes, sizeof bytes, crc);
    }

    // Reads the row a statement stands on (kind, value, checksum from column `first`); an empty
    // result with `why` filled for anything this store never writes.
    static std::optional<Entry> FromRow(sqlite3_stmt* s, int first, std::string_view key,
                                        std::string& why) {
        Entry e;
        e.kind = sqlite3_column_int(s, first);
        // The type is read before ColumnText can convert the value, since SQLite leaves the type
        // undefined after a conversion.
        const int type = sqlite3_column_type(s, first + 1);
        if (e.kind == Int || e.kind == Float) {
            e.number = sqlite3_column_int64(s, first + 1);
            // These ranges make the later casts in GetInt and GetFloat lossless. A stored
            // 3000000000 is refused as an Int but accepted as a Float, where it is simply a 32-bit
            // pattern.
            const bool fits = e.kind == Int
                                  ? e.number >= std::numeric_limits<std::int32_t>::min() &&
                                        e.number <= std::numeric_limits<std::int32_t>::max()
                                  : e.number >= 0 && e.number <= 0xFFFFFFFFll;
            if (type != SQLITE_INTEGER || !fits) {
                why = "entry '" + std::string(key) + "' holds a value of the wrong form";
                return std::nullopt;
            }
        } else if (e.kind == String && type == SQLITE_TEXT) {
            e.text = ColumnText(s, first + 1);
        } else {
            // A String row whose value is not text ends up here too.
            why = "entry '" + std::string(key) + "' has an unknown kind";
            return std::nullopt;
        }
        // Read as 64 bits and compared without narrowing, so a stored number outside the 32-bit
        // range cannot match by losing its upper bits.
        const std::int64_t stored = sqlite3_column_int64(s, first + 2);
        if (sqlite3_column_type(s, first + 2) != SQLITE_INTEGER || stored != e.Checksum(key)) {
            why = "entry '" + std::string(key) + "' fails its checksum";
            return std::nullopt;
        }
        return e;
    }
};

using WriteResult = PrefsDatabase::WriteResult;

struct PrefsDatabase::Connection {
    sqlite3* db = nullptr;
    std::array<sqlite3_stmt*, kStatementCount> statements{};

    ~Connection() {
        for (sqlite3_stmt* s : statements) {
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
    }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
    // Steps a write whose parameters were bound with result `rc`; logs a failure.
    WriteResult Finish(const std::string& path, const std::string& what, sqlite3_stmt* s, int rc) {
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(s);
            sqlite3_reset(s);
        }
        if (rc == SQLITE_DONE) {
            DataFolder::Persist();
            return WriteResult::Committed;
        }
        const bool tooLarge = (rc & 0xFF) == SQLITE_TOOBIG;
        Log::Notice(LogLevel::Error, "preferences: cannot " + what + " in '" + path +
                                         "': " + (tooLarge ? std::string("too large") : Error()) +
                                         "; the store keeps what it held before");
        return tooLarge ? WriteResult::TooLarge : WriteResult::Failed;
    }
    sqlite3_stmt* Prepared(int id) {
        sqlite3_stmt* s = statements[static_cast<std::size_t>(id)];
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return s;
    }
};

namespace {

using OpenStatus = PrefsDatabase::OpenStatus;

// A default Check means "passed", which lets Open run its steps as a chain that goes on while the
// status is Ok.
struct Check {
    OpenStatus status = OpenStatus::Ok;
    std::string reason;
};

// Only for a code already known to be a failure. A lock or a full disk becomes Unwritable, so a
// healthy file that is merely busy is not treated as damaged.
Check Failed(int rc, std::string reason) {
    return {IsCorruption(rc) ? OpenStatus::Corrupt : OpenStatus::Unwritable, std::move(reason)};
}

Check CheckIntegrity(sqlite3* db) {
    std::vector<std::string> rows;
    if (const int rc = QueryColumn(db, "PRAGMA integrity_check", rows); rc != SQLITE_OK) {
        return Failed(rc, sqlite3_errmsg(db));
    }
    // A healthy database answers with the single row "ok"; otherwise the rows describe problems,
    // and the first one becomes the reason.
    if (rows.size() != 1 || rows[0] != "ok") {
        return {OpenStatus::Corrupt,
                "integrity check: " + (rows.empty() ? std::string("no answer") : rows[0])};
    }
    return {};
}

// The tables and columns this game writes, in the order it creates them.
struct TableShape {
    const char* name;
    std::vector<std::string> columns;
};
const TableShape kTables[] = {{"entries", {"key", "kind", "value", "checksum"}},
                              {"schema_version", {"version"}}};

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// What the store's tables say about it, read before anything is written, so a newer game's
// store is left exactly as it was. One wrong letter in a table or column name passes SQLite's
// own check; here it is damage, as is a store that lost its tables or holds another program's.
Check CheckSchema(sqlite3* db) {
    std::vector<std::string> tables;
    int rc = QueryColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                         tables);
    std::vector<std::string> pages;
    if (rc == SQLITE_OK) {
        rc = QueryColumn(db, "PRAGMA page_count", pages);
    }
    if (rc != SQLITE_OK) {
        return Failed(rc, sqlite3_errmsg(db));
    }
    if (tables.empty()) {
        // One page is a store created and never written (or brand new); more pages without a
        // table are a store that lost its tables.
        return pages.size() == 1 && pages[0] != "0" && pages[0] != "1"
                   ? Check{OpenStatus::Corrupt, "it has lost its tables"}
                   : Check{};
    }
    std::vector<std::string> expected;
    for (const TableShape& table : kTables) {
        expected.emplace_back(table.name);
    }
    if (tables != expected) {
        return {OpenStatus::Corrupt,
                "its tables are " + Joined(tables) + ", not " + Joined(expected)};
    }
    for (const TableShape& table : kTables) {
        std::vector<std::string> columns;
        const std::string sql =
            "SELECT name FROM pragma_table_info('" + std::string(table.name) + "') ORDER BY cid";
        if (rc = QueryColumn(db, sql.c_str(), columns); rc != SQLITE_OK) {
            return Failed(rc, sqlite3_errmsg(db));
        }
        if (columns != table.columns) {
            return {OpenStatus::Corrupt, "table " + std::string(table.name) + " has the columns " +
                                             Joined(columns) + ", not " + Joined(table.columns)};
        }
    }
    std::vector<std::string> versions;
    if (rc = QueryColumn(db, "SELECT version FROM schema_version", versions); rc != SQLITE_OK) {
        return Failed(rc, sqlite3_errmsg(db));
    }
    if (versions.size() != 1) {
        return {OpenStatus::Corrupt, "it has no single schema version"};
    }
    const std::string& version = versions[0];
    const std::string current = std::to_string(PrefsDatabase::kSchemaVersion);
    if (version == current) {
        return {};
    }
    const bool newer = !version.empty() &&
                       version.find_first_not_of("0123456789") == std::string::npos &&
                       (version.size() > current.size() ||
                        (version.size() == current.size() && version > current));
    if (newer) {
        return {OpenStatus::Newer,
                "store version " + version + ", this game reads up to " + current};
    }
    return {OpenStatus::Corrupt, "unknown schema version '" + version + "'"};
}

// SQLite takes two header fields as promises about the file rather than as damage: a write
// version (byte 18) above 2 opens the file read-only, and a schema format (whose low byte, 47,
// is all SQLite reads) above 4 refuses it as an "unsupported file format". SQLite never writes
// either, so in our store they are damage, not a read-only disk. Every other damaged header
// field SQLite reports as damage itself.
Check CheckHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 100> header{};
    if (!file.read(header.data(), header.size())) {
        return {};  // absent, unreadable or short: SQLite decides
    }
    // The length 16 includes the literal's terminating NUL, which is part of the signature. A file
    // with another signature is passed on so that SQLite itself reports it.
    if (std::string_view(header.data(), 16) != std::string_view("SQLite format 3", 16)) {
        return {};
    }
    // Without the cast, a byte of 0xFF could read as -1 where char is signed and slip under both
    // limits.
    const int writeVersion = static_cast<unsigned char>(header[18]);
    const int schemaFormat = static_cast<unsigned char>(header[47]);
    if (writeVersion > 2) {
        return {OpenStatus::Corrupt,
                "its header is damaged: file format write version " + std::to_string(writeVersion)};
    }
    if (schemaFormat > 4) {
        return {OpenStatus::Corrupt,
                "its header is damaged: schema format " + std::to_string(schemaFormat)};
    }
    return {};
}

bool HasEntriesTable(sqlite3* db) {
    std::vector<std::string> tables;
    return QueryColumn(db, "SELECT name FROM sqlite_master WHERE name = 'entries'", tables) ==
               SQLITE_OK &&
           !tables.empty();
}

Check Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Check{} : Failed(rc, sqlite3_errmsg(db));
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<Connection> connection, std::string path)
    : connection_(std::move(connection)), path_(std::move(path)) {}

// Defined here because unique_ptr needs the complete Connection type to delete it, and the header
// only declares it.
PrefsDatabase::~PrefsDatabase() = default;

PrefsDatabase::OpenResult PrefsDatabase::CheckEntries(sqlite3* db, long long& count) {
    count = 0;
    if (!HasEntriesTable(db)) {
        return {};  // a new store
    }
    sqlite3_stmt* all = nullptr;
    int rc =
        sqlite3_prepare_v2(db, "SELECT key, kind, value, checksum FROM entries", -1, &all, nullptr);
    OpenResult result;
    std::string why;
    while (rc == SQLITE_OK && (rc = sqlite3_step(all)) == SQLITE_ROW) {
        ++count;
        if (!Entry::FromRow(all, 1, ColumnText(all, 0), why)) {
            result = {OpenStatus::Corrupt, why};
            break;
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(all);
    if (result.status == OpenStatus::Ok && rc != SQLITE_DONE) {
        const Check failed = Failed(rc, sqlite3_errmsg(db));
        result = {failed.status, failed.reason};
    }
    return result;
}

namespace {

// A path as an SQLite URI ("file:" and every byte but the plainest percent-encoded), so that no
// character of a folder's name can turn into a URI parameter.
std::string FileUri(const std::string& path, const char* parameters) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?" + parameters;
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

long long CountEntries(sqlite3* db) {
    std::vector<std::string> count;
    return QueryColumn(db, "SELECT count(*) FROM entries", count) == SQLITE_OK && !count.empty()
               ? std::atoll(count[0].c_str())
               : 0;
}

// The write-ahead log as it lies on disk before SQLite reads it.
struct LogOnDisk {
    long long frames = 0;    // whole frames in the file, usable or not
    bool hadTables = false;  // the main file alone (the last checkpoint) holds the store's tables
    long long entries = 0;   // and this many entries
};

// With a log present, what the main file held at its last checkpoint, read without the log
// (immutable: SQLite then ignores it), so that a log that wipes the store can be told from a
// store that is empty.
LogOnDisk InspectLog(const std::string& path) {
    LogOnDisk log;
    const std::uintmax_t bytes = SizeOf(path + "-wal");
    std::array<unsigned char, 18> header{};
    std::ifstream main(path, std::ios::binary);
    if (bytes <= 32 || !main.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return log;
    }
    const unsigned pageSize = header[16] << 8 | header[17];
    log.frames = static_cast<long long>((bytes - 32) / ((pageSize == 1 ? 65536 : pageSize) + 24));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(FileUri(path, "mode=ro&immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        log.hadTables = HasEntriesTable(db);
        log.entries = log.hadTables ? CountEntries(db) : 0;
    }
    sqlite3_close(db);
    return log;
}

// Log frames SQLite took as the store's (after it opened the store).
long long UsableLogFrames(sqlite3* db) {
    int frames = 0;
    int copied = 0;
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &frames, &copied) ==
                   SQLITE_OK
               ? std::max(frames, 0)
               : 0;
}

// A failed open must leave the store's files as they are for the copy kept aside: SQLite
// would otherwise checkpoint and delete the write-ahead log as the connection closes.
void KeepLogOnClose(sqlite3* db, bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, OpenResult& result) {
    // SQLite would wait for ever on a FIFO at any of the store's paths.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (const FileStatus file = RegularFile::Check(path + suffix); !file.ok()) {
            result = {OpenStatus::Unwritable, file.error};
            return nullptr;
        }
    }
    if (const Check header = CheckHeader(path); header.status != OpenStatus::Ok) {
        result = {header.status, header.reason};
        return nullptr;
    }
    const LogOnDisk log = path == ":memory:" ? LogOnDisk{} : InspectLog(path);
    auto c = std::make_unique<Connection>();
    const int rc =
        sqlite3_open_v2(path.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check check = rc == SQLITE_OK ? Check{} : Failed(rc, c->Error());
    if (c->db) {
        KeepLogOnClose(c->db, true);
    }
    if (check.status == OpenStatus::Ok && sqlite3_db_readonly(c->db, "main") == 1) {
        check = {OpenStatus::Unwritable, "the file is read-only"};
    }
    if (check.status == OpenStatus::Ok) {
        sqlite3_extended_result_codes(c->db, 1);
        // Another copy of the game may hold the lock for a moment.
        sqlite3_busy_timeout(c->db, 1000);
        check = CheckIntegrity(c->db);
    }
    if (check.status == OpenStatus::Ok) {
        check = CheckSchema(c->db);
    }
    long long entries = 0;
    if (check.status == OpenStatus::Ok) {
        const OpenResult found = CheckEntries(c->db, entries);
        check = {found.status, found.reason};
    }
    if (check.status == OpenStatus::Ok && log.hadTables && log.entries > 0 && entries == 0) {
        // SQLite replays any log whose frames are whole, even one of another database.
        check = {OpenStatus::Corrupt, "its write-ahead log '" + path +
                                          "-wal' wiped every entry it held (a log of another "
                                          "store?)"};
    }
    if (check.status == OpenStatus::Ok) {
        check = Exec(c->db,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     " PRAGMA journal_size_limit = 0;");
    }
    if (check.status == OpenStatus::Ok) {
        check = Exec(c->db, kCreateSchema);
    }
    for (std::size_t i = 0; i < kSql.size() && check.status == OpenStatus::Ok; ++i) {
        if (const int prc = sqlite3_prepare_v3(c->db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT,
                                               &c->statements[i], nullptr);
            prc != SQLITE_OK) {
            check = Failed(prc, c->Error());
        }
    }
    result = {check.status, check.reason};
    if (check.status != OpenStatus::Ok) {
        return nullptr;
    }
    if (const long long lost = log.frames - UsableLogFrames(c->db); lost > 0) {
        Log::Notice(LogLevel::Warning,
                    "preferences: the write-ahead log of '" + path + "' ended in " +
                        std::to_string(lost) +
                        " frames that could not be used (damage, or a write cut off); the store "
                        "goes on from its last intact write");
    }
    KeepLogOnClose(c->db, false);
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(std::move(c), path));
    // What the log held goes into the main file now, while it is known to be good.
    if (path != ":memory:") {
        store->Checkpoint();
    }
    return store;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenReadOnlyCopy(const std::string& path,
                                                               OpenResult& result) {
    // Read-only, SQLite still needs the shared-memory file beside the store; where that cannot
    // be made and no log holds anything, the main file alone is the whole store.
    const bool logEmpty = SizeOf(path + "-wal") == 0;
    Check check;
    for (const char* parameters : {"mode=ro", "mode=ro&immutable=1"}) {
        if (std::string_view(parameters).ends_with("immutable=1") && !logEmpty) {
            break;
        }
        auto c = std::make_unique<Connection>();
        const int rc = sqlite3_open_v2(FileUri(path, parameters).c_str(), &c->db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        check = rc == SQLITE_OK ? Check{} : Failed(rc, c->Error());
        if (c->db) {
            KeepLogOnClose(c->db, true);
        }
        if (check.status == OpenStatus::Ok) {
            check = CheckIntegrity(c->db);
        }
        if (check.status == OpenStatus::Ok) {
            check = CheckSchema(c->db);
        }
        if (check.status == OpenStatus::Ok) {
            long long entries = 0;
            const OpenResult found = CheckEntries(c->db, entries);
            check = {found.status, found.reason};
        }
        if (check.status == OpenStatus::Ok && !HasEntriesTable(c->db)) {
            // Created and never written: there is nothing to read, and a copy would lack the
            // tables every write needs.
            std::unique_ptr<PrefsDatabase> fresh = OpenInMemory();
            result = fresh ? OpenResult{} : OpenResult{OpenStatus::Unwritable, "out of memory"};
            return fresh;
        }
        if (check.status == OpenStatus::Ok) {
            PrefsDatabase file(std::move(c), path);
            std::unique_ptr<PrefsDatabase> copy = file.CopyToMemory();
            result = copy ? OpenResult{} : OpenResult{OpenStatus::Unwritable, "out of memory"};
            return copy;
        }
        if (check.status != OpenStatus::Unwritable) {
            break;  // damaged or newer: another way of opening reads the same
        }
    }
    result = {check.status, check.reason};
    return nullptr;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::OpenInMemory() {
    OpenResult result;
    std::unique_ptr<PrefsDatabase> store = Open(":memory:", result);
    if (!store) {
        // Only running out of memory gets here, and then nothing else would run either.
        Log::Notice(LogLevel::Error,
                    "preferences: cannot create a store in memory: " + result.reason);
    }
    return store;
}

std::optional<PrefsDatabase::Entry> PrefsDatabase::Read(std::string_view key) {
    sqlite3_stmt* s = connection_->Prepared(kGet);
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string why;
        std::optional<Entry> entry = Entry::FromRow(s, 0, key, why);
        if (!entry) {
            Log::Notice(LogLevel::Error,
                        "preferences: " + why + " in '" + path_ + "'; reading its default");
        }
        sqlite3_reset(s);
        return entry;
    }
    if (rc != SQLITE_DONE) {
        Log::Notice(LogLevel::Error, "preferences: cannot read '" + std::string(key) + "' from '" +
                                         path_ + "': " + connection_->Error());
    }
    sqlite3_reset(s);
    return std::nullopt;
}

std::vector<PrefEntry> PrefsDatabase::List() {
    std::vector<PrefEntry> out;
    sqlite3_stmt* s = connection_->Prepared(kList);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        PrefEntry listed;
        listed.key = ColumnText(s, 0);
        std::string why;
        const std::optional<Entry> entry = Entry::FromRow(s, 1, listed.key, why);
        if (!entry) {
            Log::Notice(LogLevel::Error, "preferences: " + why + " in '" + path_ + "'; not listed");
            continue;
        }
        switch (entry->kind) {
            case Entry::Int:
                listed.value = std::to_string(entry->number);
                break;
            case Entry::Float: {
                char text[32];
                const float value = std::bit_cast<float>(static_cast<std::uint32_t>(entry->number));
                listed.kind = PrefEntry::Kind::Float;
                listed.value.assign(text, std::to_chars(text, text + sizeof text, value).ptr);
                break;
            }
            default:
                listed.kind = PrefEntry::Kind::String;
                listed.value = entry->text;
        }
        out.push_back(std::move(listed));
    }
    if (rc != SQLITE_DONE) {
        Log::Notice(LogLevel::Error,
                    "preferences: cannot list '" + path_ + "': " + connection_->Error());
    }
    sqlite3_reset(s);
    return out;
}

// Replaces the whole row, kind included: a SetFloat on a key that held an Int makes GetInt return
// nullopt from then on. The first binding that fails stops the others, and Finish reports its
// code.
PrefsDatabase::WriteResult PrefsDatabase::Write(std::string_view key, const Entry& entry) {
    sqlite3_stmt* s = connection_->Prepared(kSet);
    int rc = BindText(s, 1, key);
    if (rc == SQLITE_OK) {
        rc = sqlite3_bind_int(s, 2, entry.kind);
    }
    if (rc == SQLITE_OK) {
        rc = entry.kind == Entry::String ? BindText(s, 3, entry.text)
                                         : sqlite3_bind_int64(s, 3, entry.number);
    }
    if (rc == SQLITE_OK) {
        // Bound as 64 bits because a checksum above 0x7FFFFFFF would turn negative as an int and
        // no longer match in FromRow.
        rc = sqlite3_bind_int64(s, 4, entry.Checksum(key));
    }
    return connection_->Finish(path_, "save '" + std::string(key) + "'", s, rc);
}

std::optional<int> PrefsDatabase::GetInt(std::string_view key) {
    const std::optional<Entry> e = Read(key);
    // Kinds are not converted into each other: a Float entry of 3.0 is not readable as an Int.
    if (!e || e->kind != Entry::Int) {
        return std::nullopt;
    }
    return static_cast<int>(e->number);
}

std::optional<float> PrefsDatabase::GetFloat(std::string_view key) {
    const std::optional<Entry> e = Read(key);
    if (!e || e->kind != Entry::Float) {
        return std::nullopt;
    }
    return std::bit_cast<float>(static_cast<std::uint32_t>(e->number));
}

std::optional<std::string> PrefsDatabase::GetString(std::string_view key) {
    // Not const, so the text can be moved out instead of copied.
    std::optional<Entry> e = Read(key);
    if (!e || e->kind != Entry::String) {
        return std::nullopt;
    }
    return std::move(e->text);
}

bool PrefsDatabase::Has(std::string_view key) {
    sqlite3_stmt* s = connection_->Prepared(kHas);
    // Looks for the row alone, without kind or checksum, so Has can be true for a key on which
    // GetInt gives nullopt.
    const bool found = BindText(s, 1, key) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    return found;
}

PrefsDatabase::WriteResult PrefsDatabase::SetInt(std::string_view key, int value) {
    return Write(key, Entry{Entry::Int, value, {}});
}

// Floats are kept as their exact bits: SQLite would turn a NaN into NULL and may fold -0.0.
PrefsDatabase::WriteResult PrefsDatabase::SetFloat(std::string_view key, float value) {
    // Going through uint32_t keeps the number non-negative, as FromRow demands: -0.0f has the bits
    // 0x80000000 and is stored as 2147483648.
    return Write(key, Entry{Entry::Float, std::bit_cast<std::uint32_t>(value), {}});
}

PrefsDatabase::WriteResult PrefsDatabase::SetString(std::string_view key, std::string_view value) {
    return Write(key, Entry{Entry::String, 0, std::string(value)});
}

PrefsDatabase::WriteResult PrefsDatabase::Delete(std::string_view key) {
    sqlite3_stmt* s = connection_->Prepared(kDelete);
    return connection_->Finish(path_, "delete '" + std::string(key) + "'", s, BindText(s, 1, key));
}

PrefsDatabase::WriteResult PrefsDatabase::DeleteAll() {
    // There is nothing to bind, so the binding result is given as SQLITE_OK. The schema_version
    // row stays.
    return connection_->Finish(path_, "delete every entry", connection_->Prepared(kDeleteAll),
                               SQLITE_OK);
}

bool PrefsDatabase::Checkpoint() {
    int logFrames = 0;
    int copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(connection_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                             &logFrames, &copied);
    if (rc != SQLITE_OK) {
        Log::Notice(LogLevel::Error,
                    "preferences: cannot flush '" + path_ + "' to disk: " + connection_->Error());
        return false;
    }
    return true;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::CopyToMemory() {
    std::unique_ptr<PrefsDatabase> copy = OpenInMemory();
    if (!copy) {
        return nullptr;
    }
    sqlite3* into = copy->connection_->db;
    sqlite3_backup* backup = sqlite3_backup_init(into, "main", connection_->db, "main");
    const int rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(into);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        Log::Notice(LogLevel::Error,
                    "preferences: cannot copy '" + path_ + "' into memory: " + sqlite3_errstr(rc));
        return nullptr;
    }
    return copy;
}

}  // namespace engine
