#pragma once
// PlayerPrefsManager: the text preferences the level flow keeps ("last", the level to resume).
// Straight to the preference store: nothing is cached, nothing is flushed here (every write is
// committed by the store itself).
#include <string>

class PlayerPrefsManager {
  public:
    // The preference `strName`, or `defaultValue` when it was never written.
    static std::string GetString(const std::string& strName, const std::string& defaultValue);
    static void SetString(const std::string& strName, const std::string& value);
};
