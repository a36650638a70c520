/*
 * Closes the banner when the panel is enabled and opens it when the panel is disabled, calling the
 * SDK directly, not through MyAD.
 */
#include "game/ads/ResultPanel.h"

#include "engine/core/TypeRegistry.h"
#include "game/ads/AdNames.h"
#include "sdk/PublisherSdk.h"

namespace qor {

void ResultPanel::OnEnable() {
    PublisherSdk::SdkAds::closeAd(AdNames::Banner);
}

void ResultPanel::OnDisable() {
    PublisherSdk::SdkAds::openAd(AdNames::Banner);
}

void RegisterResultPanel(engine::TypeRegistry& registry) {
    registry.Register<ResultPanel>("ResultPanel");
}

}  // namespace qor
