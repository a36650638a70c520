#pragma once
// MyPlayerPrefs: typed access to the preference store. Booleans are integers, 1 or 0; any
// non-zero integer reads as true and an absent key as false. Nothing here flushes (the store
// commits every write anyway; Save makes it durable).
#include <string>

namespace qor {

class MyPlayerPrefs {
  public:
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static float GetFloat(const std::string& key, float defaultValue);
    static void SetFloat(const std::string& key, float value);
    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);
};

}  // namespace qor
