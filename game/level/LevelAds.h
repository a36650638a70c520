#pragma once
// LevelAds: every ad the level flow shows, asks about or closes, named for what it does in the
// level; the one way GameManager reaches the SDK's ads, the mediation plug-in and the ad facade
// (qor::MyAD). Each call is one call of theirs, with the placement names of qor::AdNames.
#include "game/ads/MyAD.h"
#include "game/level/MiniVideoRect.h"

struct LevelAds {
    // The plug-in's bottom banner, when the level is created.
    static void ShowBottomBanner();
    // Before the first frame: the "banner" placement closes when the store promotes an icon
    // instead, and opens otherwise.
    static void ShowBannerUnlessIconPromoted();
    static void OpenBanner();
    // The back key reaches the full-screen ads from now on.
    static void LetAdsSeeTheBackKey();

    // The plug-in's interstitial at a level's end, won or lost.
    static void ShowEndOfLevelInterstitial();
    // The "level_win" interstitial.
    static void OpenWinInterstitial();

    static bool ReviveVideoReady();  // "level_fail_mfzs"
    static void OpenReviveVideo(qor::MyAD::VideoListener onPlayed);
    static bool SkipVideoReady();  // "dj_mfzs"
    static void OpenSkipVideo(qor::MyAD::VideoListener onPlayed);

    // The main menu's floating "mini_video" card.
    static void OpenMiniVideo(const MiniVideoRect& rect);
    static void CloseMiniVideo();
};
