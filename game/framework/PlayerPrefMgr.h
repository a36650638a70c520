#pragma once
// PlayerPrefMgr: three framework settings in the preference store. Every setter flushes the
// store right after writing, so the value survives a forced stop.
#include <memory>

namespace qor {

class PlayerPrefMgr {
  public:
    // A shared instance made at first use; it carries no state.
    static PlayerPrefMgr& inst();

    static int GetUnLockViewCount();
    static void SetUnLockViewCount(int value);
    // Key "shopEffectCount" followed by the index in decimal ("shopEffectCount-1" for -1).
    static int GetShopEffectCount(int indexx);
    static void SetShopEffectCount(int indexx, int value);
    static bool GetPopUpShakeTip();
    static void SetPopUpShakeTip(bool value);
};

}  // namespace qor
