// The preference store driven by a script of operations read from the input: writes, reads,
// deletes, closing and reopening (a new run), the disk filling up, and bytes of the file
// changed between runs, and a newer game taking the store over. Whatever happens, a read gives what
// this run last wrote or, after a store that had to be replaced, the default; never a value nobody
// wrote. Each run gets a fresh folder of its own under the system's temporary folder.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DataFolder.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class Script {
  public:
    explicit Script(std::string_view bytes) : rest_(bytes) {}
    bool done() const { return rest_.empty(); }
    unsigned Byte() {
        if (rest_.empty()) {
            return 0;
        }
        const unsigned b = static_cast<unsigned char>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    std::string Text(std::size_t most) {
        const std::size_t n = std::min<std::size_t>(Byte() % (most + 1), rest_.size());
        std::string text(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return text;
    }

  private:
    std::string_view rest_;
};

// A few keys, so that operations meet each other's entries.
std::string Key(Script& s) {
    static constexpr const char* kKeys[] = {"last", "level_MRPL", "sound", "music", "名字", ""};
    return kKeys[s.Byte() % std::size(kKeys)];
}

struct Model {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    std::map<std::string, float> floats;
    void Forget(const std::string& key) {
        ints.erase(key);
        texts.erase(key);
        floats.erase(key);
    }
};

void Fail() {
    std::abort();
}

// A file-size limit of 0 with its signal ignored (libFuzzer would take it as a crash): every
// write that grows a file fails, as on a full disk.
class DiskFull {
  public:
    DiskFull() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit full{0, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

  private:
    void (*previous_)(int);
    rlimit saved_{};
};

void Damage(const fs::path& file, Script& s) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) {
        return;
    }
    f.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(f.tellg());
    if (size == 0) {
        return;
    }
    const std::size_t at = (s.Byte() << 16 | s.Byte() << 8 | s.Byte()) % size;
    f.seekp(static_cast<std::streamoff>(at));
    f.put(static_cast<char>(s.Byte()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string pattern = (fs::temp_directory_path() / "holegame-fuzz-prefs-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        return 0;
    }
    const fs::path folder(pattern);
    engine::ProcessState::ResetAll();
    engine::DataFolder::SetPath(folder.string());
    Script s(std::string_view(reinterpret_cast<const char*>(data), size));
    Model model;
    bool unsure = false;  // the store may have been replaced: a read may give the default
    for (int step = 0; step < 64 && !s.done(); ++step) {
        const std::string key = Key(s);
        switch (s.Byte() % 11) {
            case 0: {
                const int value = static_cast<int>(s.Byte() << 8 | s.Byte()) - 32768;
                PlayerPrefs::SetInt(key, value);
                model.Forget(key);
                model.ints[key] = value;
                break;
            }
            case 1: {
                const std::string value = s.Text(40);
                PlayerPrefs::SetString(key, value);
                model.Forget(key);
                model.texts[key] = value;
                break;
            }
            case 2: {
                const float value = static_cast<float>(s.Byte()) / 7.0f;
                PlayerPrefs::SetFloat(key, value);
                model.Forget(key);
                model.floats[key] = value;
                break;
            }
            case 3:
                PlayerPrefs::DeleteKey(key);
                model.Forget(key);
                break;
            case 4:
                if (s.Byte() % 8 == 0) {
                    PlayerPrefs::DeleteAll();
                    model = {};
                }
                break;
            case 5:
                PlayerPrefs::Save();
                break;
            case 6:  // the run ends; the next one opens the store again
                if (!PlayerPrefs::CanSave()) {
                    model = {};  // what the run kept in memory ends with it
                }
                PlayerPrefs::Close();
                break;
            case 7: {  // between runs, a byte of the store or its log changes
                if (!PlayerPrefs::CanSave()) {
                    model = {};
                }
                PlayerPrefs::Close();
                const char* suffix = s.Byte() % 2 ? "" : "-wal";
                Damage(folder / (std::string(PlayerPrefs::kFileName) + suffix), s);
                unsure = true;
                break;
            }
            case 8: {  // the disk fills for one write, perhaps as a new run opens the store
                if (s.Byte() % 2) {
                    if (!PlayerPrefs::CanSave()) {
                        model = {};
                    }
                    PlayerPrefs::Close();
                }
                DiskFull full;
                PlayerPrefs::SetInt(key, 7);
                model.Forget(key);
                model.ints[key] = 7;
                break;
            }
            case 9: {  // a newer version of the game wrote the store; this one leaves it alone
                PlayerPrefs::Close();
                sqlite3* db = nullptr;
                const std::string path = (folder / PlayerPrefs::kFileName).string();
                if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                    SQLITE_OK) {
                    sqlite3_exec(db, "UPDATE schema_version SET version = 2", nullptr, nullptr,
                                 nullptr);
                }
                sqlite3_close(db);
                unsure = true;
                break;
            }
            default:
                static_cast<void>(PlayerPrefs::HasKey(key));
                static_cast<void>(PlayerPrefs::Entries());
                static_cast<void>(PlayerPrefs::CanSave());
                static_cast<void>(PlayerPrefs::ProgressKeptAside());
        }
        for (const auto& [k, v] : model.ints) {
            const int got = PlayerPrefs::GetInt(k, -99999);
            if (got != v && !(unsure && got == -99999)) {
                Fail();
            }
        }
        for (const auto& [k, v] : model.floats) {
            const float got = PlayerPrefs::GetFloat(k, -1.0f);
            if (got != v && !(unsure && got == -1.0f)) {
                Fail();
            }
        }
        for (const auto& [k, v] : model.texts) {
            const std::string got = PlayerPrefs::GetString(k, "\x01");
            if (got != v && !(unsure && got == "\x01")) {
                Fail();
            }
        }
    }
    engine::ProcessState::ResetAll();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
