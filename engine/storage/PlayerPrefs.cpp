#include "engine/storage/PlayerPrefs.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::unique_ptr<PrefsDatabase> database;
    bool opened = false;
    bool persistent = false;
    bool movedAside = false;  // this run found the store damaged and kept it aside

    // A fresh process starts with the store closed, its writes flushed first.
    void Reset() { PlayerPrefs::Close(); }
};

Store& Current() {
    return ProcessState::Get<Store>();
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Moves a damaged store and its write-ahead log out of the way. The log must go with it: left
// behind, it would be replayed into the new store. Returns the new name, or "" with `error`.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".corrupt-" + Timestamp();
    std::string aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix, ec)) {
            fs::rename(path + suffix, aside + suffix, ec);
        }
    }
    fs::remove(path + "-shm", ec);
    return aside;
}

// A write the file refused (a full disk, a lock held too long, damage found mid-run): the run
// goes on with a copy of the store in memory, so the progress it makes stays for as long as it
// runs (a level reached is resumed at the next load, not the one before it). Says so once.
// False when even the copy cannot be made; the entry then keeps its earlier value.
bool KeepRunInMemory(Store& store) {
    std::unique_ptr<PrefsDatabase> copy = store.database->CopyToMemory();
    if (!copy) {
        return false;
    }
    Log::Notice(LogLevel::Error,
                "Progress cannot be saved from now on: the preference store '" +
                    store.database->path() +
                    "' cannot be written. The game keeps this run's progress until it closes.");
    store.database = std::move(copy);
    store.persistent = false;
    return true;
}

void RunUnsaved(Store& store, const std::string& reason) {
    Log::Notice(LogLevel::Error, "Progress cannot be saved this run: " + reason +
                                     ". The game goes on with default "
                                     "settings.");
    store.database = PrefsDatabase::OpenInMemory();
    store.persistent = false;
}

// A store that cannot be written (a full disk, a read-only folder) is still read: the run plays
// on a copy of it in memory, and the file, never written, keeps the player's progress.
void RunOnReadCopy(Store& store, const std::string& path, const std::string& reason) {
    std::error_code ec;
    PrefsDatabase::OpenResult read;
    if (fs::exists(path, ec)) {
        store.database = PrefsDatabase::OpenReadOnlyCopy(path, read);
    }
    if (!store.database) {
        RunUnsaved(store, "cannot write the preference store '" + path + "': " + reason +
                              (read.reason.empty() ? "" : "; nor read it: " + read.reason));
        return;
    }
    Log::Notice(LogLevel::Error,
                "Progress cannot be saved this run: cannot write the preference store '" + path +
                    "': " + reason +
                    ". The game goes on with what the store holds, kept in memory until it "
                    "closes.");
    store.persistent = false;
}

void Open(Store& store) {
    store.opened = true;
    if (const std::string error = DataFolder::Create(); !error.empty()) {
        RunUnsaved(store, error);
        return;
    }
    const std::string path = (fs::path(DataFolder::Path()) / PlayerPrefs::kFileName).string();
    PrefsDatabase::OpenResult result;
    store.database = PrefsDatabase::Open(path, result);
    if (result.status == PrefsDatabase::OpenStatus::Corrupt) {
        std::string error;
        const std::string aside = MoveAside(path, error);
        if (aside.empty()) {
            RunUnsaved(store, "the preference store '" + path + "' is damaged (" + result.reason +
                                  ") and cannot be moved aside: " + error);
            return;
        }
        Log::Notice(LogLevel::Error, "preferences: the store '" + path + "' is damaged (" +
                                         result.reason + "); moved it to '" + aside +
                                         "' and started an empty store");
        store.movedAside = true;
        store.database = PrefsDatabase::Open(path, result);
    }
    switch (result.status) {
        case PrefsDatabase::OpenStatus::Ok:
            store.persistent = true;
            return;
        case PrefsDatabase::OpenStatus::Newer:
            RunUnsaved(store, "the preference store '" + path +
                                  "' comes from a newer version of the game (" + result.reason +
                                  "); it is left untouched");
            return;
        default:
            RunOnReadCopy(store, path, result.reason);
    }
}

// The open store, or null if even an in-memory one could not be made.
PrefsDatabase* Database() {
    Store& store = Current();
    if (!store.opened) {
        Application::RegisterStore("preferences", {&PlayerPrefs::Save, &PlayerPrefs::Close});
        Open(store);
    }
    return store.database.get();
}

// Runs one write; when the file refuses it, once more on the run's copy in memory.
template <class Write>
void Apply(Write write) {
    PrefsDatabase* db = Database();
    if (!db || write(*db) != PrefsDatabase::WriteResult::Failed) {
        return;
    }
    Store& store = Current();
    if (store.persistent && KeepRunInMemory(store)) {
        write(*store.database);
    }
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PrefsDatabase* db = Database();
    return db ? db->GetInt(key).value_or(defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsDatabase* db = Database();
    return db ? db->GetFloat(key).value_or(defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsDatabase* db = Database();
    if (!db) {
        return std::string(defaultValue);
    }
    std::optional<std::string> value = db->GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Apply([&](PrefsDatabase& db) { return db.SetInt(key, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Apply([&](PrefsDatabase& db) { return db.SetFloat(key, value); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Apply([&](PrefsDatabase& db) { return db.SetString(key, value); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsDatabase* db = Database();
    return db && db->Has(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Apply([&](PrefsDatabase& db) { return db.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
    Apply([](PrefsDatabase& db) { return db.DeleteAll(); });
}

void PlayerPrefs::Save() {
    Store& store = Current();
    if (store.database && store.persistent) {
        store.database->Checkpoint();
    }
}

void PlayerPrefs::Close() {
    Save();
    Current() = Store{};
}

std::vector<PrefEntry> PlayerPrefs::Entries() {
    PrefsDatabase* db = Database();
    return db ? db->List() : std::vector<PrefEntry>{};
}

bool PlayerPrefs::CanSave() {
    Database();
    return Current().persistent;
}

bool PlayerPrefs::ProgressKeptAside() {
    Database();
    return Current().movedAside;
}

}  // namespace engine
