/*
 * Writes and reads one level record at the path SavePath builds, so Save and Load meet at the same
 * file. Failures go to the log as error lines instead of to the caller: Save returns nothing, and
 * Load gives an empty optional.
 */
#include "game/framework/SaveManager.h"

#include <filesystem>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WholeNumber.h"
#include "engine/storage/RecordCodec.h"

std::string SaveManager::SavePath() {
    return engine::Application::persistentDataPath() + "/" + kFileName;
}

void SaveManager::Save() {
    engine::Value record = engine::Value::MakeObject();
    record.Set("i_level", SavedLevelRecord{}.i_level);
    const engine::FileStatus status = engine::RecordCodec::WriteFile(SavePath(), record);
    if (!status.ok()) {
        engine::Log::Notice(engine::LogLevel::Error, "SaveManager: " + status.error);
    }
}

std::optional<SavedLevelRecord> SaveManager::Load() {
    const std::string path = SavePath();
    // The error_code overload does not throw; a path that cannot be examined counts as no file,
    // which is a normal outcome and is not logged.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return std::nullopt;
    }
    const engine::DecodedRecord decoded = engine::RecordCodec::ReadFile(path);
    if (!decoded.ok()) {
        engine::Log::Notice(engine::LogLevel::Error, "SaveManager: " + decoded.error);
        return std::nullopt;
    }
    // Find's result is tested before use, so an absent field and a non-number both end in the
    // error below.
    const engine::Value* level = decoded.value.Find("i_level");
    const std::optional<int> n =
        level && level->isNumber() ? engine::WholeNumber<int>(level->asNumber()) : std::nullopt;
    if (!n) {
        engine::Log::Notice(
            engine::LogLevel::Error,
            "SaveManager: " + path + ": the level record has no whole-number i_level");
        return std::nullopt;
    }
    return SavedLevelRecord{*n};
}

void RegisterSaveManager(engine::TypeRegistry& registry) {
    registry.Register<SaveManager>("SaveManager");
}
