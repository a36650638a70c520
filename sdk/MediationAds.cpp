/*
 * Records each plug-in call in the SDK's journal and then passes it to the shared backend. The
 * entry is written first, so it stands ahead of those the request leads to. Without a callback an
 * empty function is passed, and the backend posts no closing answer for it.
 */
#include "sdk/MediationAds.h"

#include "sdk/SdkBackend.h"

using PublisherSdk::SdkBackend;

void MediationAds::showBanner(BannerPosition position, BannerType type) {
    SdkBackend& backend = SdkBackend::Instance();
    backend.journal().Record("MediationAds", "showBanner",
                             {position == BannerPosition::Top ? "top" : "bottom",
                              type == BannerType::Banner ? "banner" : "smartBanner"});
    backend.ShowMediationBanner(position, type);
}

void MediationAds::showInterstitial() {
    SdkBackend& backend = SdkBackend::Instance();
    backend.journal().Record("MediationAds", "showInterstitial", {});
    backend.ShowMediationInterstitial({});
}

void MediationAds::showInterstitial(std::function<void()> closed) {
    SdkBackend& backend = SdkBackend::Instance();
    backend.journal().Record("MediationAds", "showInterstitial", {"callback"});
    backend.ShowMediationInterstitial(std::move(closed));
}
