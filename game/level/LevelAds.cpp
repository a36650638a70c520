/*
 * Passes the level flow's ad requests on to the mediation plug-in, the publisher SDK or the
 * qor::MyAD facade, keeping no state of its own. Answers come back as the result of a readiness
 * query or through the listener given with a video.
 */
#include "game/level/LevelAds.h"

#include "game/ads/AdNames.h"
#include "sdk/MediationAds.h"
#include "sdk/PublisherSdk.h"

using PublisherSdk::SdkAds;
using qor::AdNames;

void LevelAds::ShowBottomBanner() {
    MediationAds::showBanner(BannerPosition::Bottom, BannerType::Banner);
}

void LevelAds::ShowBannerUnlessIconPromoted() {
    // Both branches act on the same placement, so a banner still open from an earlier level is
    // closed when an icon is promoted.
    if (PublisherSdk::SdkPromo::hasIconPushItem()) {
        SdkAds::closeAd(AdNames::Banner);
    } else {
        OpenBanner();
    }
}

void LevelAds::OpenBanner() {
    SdkAds::openAd(AdNames::Banner);
}

void LevelAds::LetAdsSeeTheBackKey() {
    PublisherSdk::SdkTools::enableKeys();
}

void LevelAds::ShowEndOfLevelInterstitial() {
    MediationAds::showInterstitial();
}

void LevelAds::OpenWinInterstitial() {
    SdkAds::openAd(AdNames::Plaque_LevelWin);
}

bool LevelAds::ReviveVideoReady() {
    return SdkAds::isAdReady(AdNames::level_fail_mfzs);
}

void LevelAds::OpenReviveVideo(qor::MyAD::VideoListener onPlayed) {
    // Readiness isn't checked here; ReviveVideoReady asks about the same placement beforehand.
    qor::MyAD::OpenVideo(AdNames::level_fail_mfzs, std::move(onPlayed));
}

bool LevelAds::SkipVideoReady() {
    return SdkAds::isAdReady(AdNames::dj_mfzs);
}

void LevelAds::OpenSkipVideo(qor::MyAD::VideoListener onPlayed) {
    qor::MyAD::OpenVideo(AdNames::dj_mfzs, std::move(onPlayed));
}

void LevelAds::OpenMiniVideo(const MiniVideoRect& rect) {
    // The size goes before the position in this call.
    SdkAds::openNativeAdAt(AdNames::mini_video, rect.width, rect.height, rect.x, rect.y);
}

void LevelAds::CloseMiniVideo() {
    qor::MyAD::CloseAd(AdNames::mini_video);
}
