#pragma once
// SaveManager: the save file "data2.dat" in the persistent data folder, holding one level
// record. Save always writes a fresh record (i_level 1); Load reads it back. No flow of the
// game calls either; they are the framework's API for game code that keeps state.
//
// The file is a self-describing binary record (engine RecordCodec: magic, version, length,
// checksum) written atomically, so a crash during Save leaves the previous file whole. Load
// takes only the record's own field, bounds-checked, and never acts on names found in the file;
// a truncated or damaged file is an error line naming it, and no record.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

// The part of the level record that the save file carries.
struct SavedLevelRecord {
    int i_level = 1;
};

class SaveManager : public engine::Component {
  public:
    static constexpr const char* kFileName = "data2.dat";

    static void Save();
    // The record, or nothing (no file, or a file that is not a sound record).
    static std::optional<SavedLevelRecord> Load();

    static std::string SavePath();
};

void RegisterSaveManager(engine::TypeRegistry& registry);
