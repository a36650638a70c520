/*
 * Reads and writes three preferences through MyPlayerPrefs under the keys in PlayerPreKey. Each
 * setter writes first and flushes second, because a flush made before the write would leave the
 * new value out. The getters only read, and give 0 or false for an absent key.
 */
#include "game/framework/PlayerPrefMgr.h"

#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/framework/MyPlayerPrefs.h"
#include "game/framework/PlayerPreKey.h"

namespace qor {
namespace {
// The getter and the setter both build their key here, so they cannot drift apart; index 3 gives
// "shopEffectCount3".
std::string ShopEffectKey(int indexx) {
    return std::string(PlayerPreKey::shopEffectCount) + engine::ToText(indexx);
}
}  // namespace

PlayerPrefMgr& PlayerPrefMgr::inst() {
    return engine::ProcessState::Get<PlayerPrefMgr>();
}

int PlayerPrefMgr::GetUnLockViewCount() {
    return MyPlayerPrefs::GetInt(PlayerPreKey::unLockViewCount, 0);
}

void PlayerPrefMgr::SetUnLockViewCount(int value) {
    MyPlayerPrefs::SetInt(PlayerPreKey::unLockViewCount, value);
    engine::PlayerPrefs::Save();
}

int PlayerPrefMgr::GetShopEffectCount(int indexx) {
    return MyPlayerPrefs::GetInt(ShopEffectKey(indexx), 0);
}

void PlayerPrefMgr::SetShopEffectCount(int indexx, int value) {
    MyPlayerPrefs::SetInt(ShopEffectKey(indexx), value);
    engine::PlayerPrefs::Save();
}

bool PlayerPrefMgr::GetPopUpShakeTip() {
    return MyPlayerPrefs::GetBool(PlayerPreKey::popUpShakeTip);
}

void PlayerPrefMgr::SetPopUpShakeTip(bool value) {
    MyPlayerPrefs::SetBool(PlayerPreKey::popUpShakeTip, value);
    engine::PlayerPrefs::Save();
}

}  // namespace qor
