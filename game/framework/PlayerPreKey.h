#pragma once
// The preference keys the framework reserves. Only the last three are used by the framework's
// own preference manager; the others are names kept free for game features.

namespace qor {

struct PlayerPreKey {
    static constexpr const char* guideStep = "guideStep";
    static constexpr const char* vibration = "vibration";
    static constexpr const char* isFirstUser = "isFirstUser";
    static constexpr const char* isTodaySignIn = "isTodaySignIn";
    static constexpr const char* signDay = "signDay";
    static constexpr const char* signInDay = "signInDay";
    static constexpr const char* signInLastDate = "signInLastDate";
    static constexpr const char* isFirstSignIn = "isFirstSignIn";
    static constexpr const char* lotteryCount = "lotteryCount";
    static constexpr const char* signInCommonSlotKnifes = "signInCommonSlotKnifes";
    static constexpr const char* signInCommonSlotKnifesUnLocks = "signInCommonSlotKnifesUnLocks";
    static constexpr const char* signInGaoJiSlotKnifesUnLocks = "signInGaoJiSlotKnifesUnLocks";
    static constexpr const char* hasGuide = "hasGuide";
    static constexpr const char* lastCurrentknife = "LastCurrentknife";  // capital L in the key
    static constexpr const char* unLockViewCount = "unLockViewCount";
    static constexpr const char* shopEffectCount = "shopEffectCount";  // + index
    static constexpr const char* popUpShakeTip = "popUpShakeTip";
};

}  // namespace qor
