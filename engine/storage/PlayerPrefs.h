#pragma once
// PlayerPrefs: the game's key-value preference store (integer, float and text entries), kept in
// the data folder as "prefs.db".
//
// Contract:
// - Every write is committed before it returns: a process killed right after keeps it. Save()
//   also makes the writes survive a power cut. Application::Quit and Shutdown call it.
// - A read returns the default when the key is absent or holds an entry of another kind.
// - The store opens at first use. One that cannot be opened or is damaged is moved aside under
//   a timestamped name (kept for recovery), reported in one error line naming the file, and
//   replaced by an empty store (ProgressKeptAside() turns true). A store from a newer version
//   of the game is left untouched and the run goes on with an in-memory store. A store that
//   cannot be written at start (a full disk, a read-only data folder) is still read: the run
//   plays on a copy in memory, and the file keeps what it held. Either says once that progress
//   cannot be saved.
// - A write the file refuses (a full disk, a lock held too long) is logged, and the run goes on
//   with a copy of the store in memory that takes this write and every later one: the file
//   keeps what it held before, the run keeps its progress until it ends, and one line says
//   that progress cannot be saved from now on (CanSave() turns false). A value too large for
//   the store is refused alone: logged, and the entry keeps its earlier value.
// Main thread only. ProcessState::ResetAll closes the store; the next use opens it again.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One entry as the developer tools list it: the value written out as text (a float in its
// shortest exact form).
struct PrefEntry {
    enum class Kind { Int, Float, String };
    std::string key;
    Kind kind = Kind::Int;
    std::string value;

    bool operator==(const PrefEntry&) const = default;
};

class PlayerPrefs {
  public:
    static constexpr const char* kFileName = "prefs.db";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Every entry, in key order; read only. A damaged entry is logged and left out.
    static std::vector<PrefEntry> Entries();

    // Flushes and closes the store (at exit; tests reopen it in another folder).
    static void Close();
    // Whether writes reach the disk this run (false after "progress cannot be saved").
    static bool CanSave();
    // Whether this run found the store damaged, moved it aside and started afresh.
    static bool ProgressKeptAside();
};

}  // namespace engine
