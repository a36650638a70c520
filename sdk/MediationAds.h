#pragma once
// The ad-mediation plug-in: a banner strip and its own interstitial. Its interstitial shares the
// SDK's frequency capping and pacing, so back-to-back requests show the player one ad.
#include <functional>

#include "sdk/AdTypes.h"

class MediationAds {
  public:
    static void showBanner(BannerPosition position, BannerType type);
    static void showInterstitial();
    // `closed` runs in a later frame once the interstitial is dismissed, or once it is known
    // not to show (not loaded, or held back by pacing), so a caller waiting for it never hangs.
    static void showInterstitial(std::function<void()> closed);
};
