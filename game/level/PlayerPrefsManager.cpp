/*
 * Passes text preferences straight through to the engine's store, so the level code depends on
 * this class for "last" and not on the store.
 */
#include "game/level/PlayerPrefsManager.h"

#include "engine/storage/PlayerPrefs.h"

std::string PlayerPrefsManager::GetString(const std::string& strName,
                                          const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(strName, defaultValue);
}

void PlayerPrefsManager::SetString(const std::string& strName, const std::string& value) {
    engine::PlayerPrefs::SetString(strName, value);
}
