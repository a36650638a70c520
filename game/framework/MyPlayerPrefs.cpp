/*
 * Forwards typed reads and writes to engine::PlayerPrefs with the key unchanged. Booleans go
 * through this class's own integer accessors, so GetInt and GetBool on one key see the same entry.
 */
#include "game/framework/MyPlayerPrefs.h"

#include "engine/storage/PlayerPrefs.h"

namespace qor {

int MyPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}
void MyPlayerPrefs::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}
std::string MyPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}
void MyPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}
float MyPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}
void MyPlayerPrefs::SetFloat(const std::string& key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
}
bool MyPlayerPrefs::GetBool(const std::string& key) {
    // An absent key and a stored false look alike here; a caller wanting true as the default can
    // use GetInt with 1.
    return GetInt(key, 0) != 0;
}
void MyPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

}  // namespace qor
