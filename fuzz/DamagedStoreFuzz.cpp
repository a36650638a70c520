// Opening a preference store file of any bytes, with or without a write-ahead log beside it:
// the store opens and every entry it lists reads back, or it is refused with a reason; never a
// crash, a hang or a sanitizer report. The input is the store file, optionally followed by
// kLogMark and the bytes of its log. The same file is also read the read-only way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/ProcessState.h"
#include "engine/storage/PrefsDatabase.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsDatabase;

constexpr std::string_view kLogMark = "\n--wal--\n";

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every entry listed reads back as listed, and the store takes a write.
void Use(PrefsDatabase& store) {
    for (const engine::PrefEntry& entry : store.List()) {
        if (!store.Has(entry.key)) {
            std::abort();
        }
        if (entry.kind == engine::PrefEntry::Kind::String &&
            store.GetString(entry.key) != entry.value) {
            std::abort();
        }
        if (entry.kind == engine::PrefEntry::Kind::Int &&
            store.GetInt(entry.key) != std::stoi(entry.value)) {
            std::abort();
        }
    }
    if (store.SetInt("fuzz", 1) == PrefsDatabase::WriteResult::Committed &&
        store.GetInt("fuzz") != 1) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string pattern = (fs::temp_directory_path() / "holegame-fuzz-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        return 0;
    }
    const fs::path folder(pattern);
    const std::string path = (folder / "prefs.db").string();
    const std::size_t mark = input.find(kLogMark);
    Write(path, input.substr(0, mark));
    if (mark != std::string_view::npos) {
        Write(path + "-wal", input.substr(mark + kLogMark.size()));
    }
    PrefsDatabase::OpenResult result;
    if (auto copy = PrefsDatabase::OpenReadOnlyCopy(path, result)) {
        Use(*copy);
    } else if (result.reason.empty()) {
        std::abort();
    }
    if (auto store = PrefsDatabase::Open(path, result)) {
        Use(*store);
    } else if (result.reason.empty()) {
        std::abort();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
