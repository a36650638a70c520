/*
 * Ties the native ad to the component's activation. Enabling hands the object's RectTransform to
 * the SDK under the load_msg placement, and disabling closes that placement through MyAD.
 */
#include "game/ads/AdYuans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/framework/DDebug.h"
#include "sdk/PublisherSdk.h"

namespace qor {

void AdYuans::OnEnable() {
    DDebug::Log("AdYuansOnEnable", DDebug::LogLevel::Common, DDebug::LogColor::green);
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error(Describe() + ": a native-ad slot needs a RectTransform; no ad is shown");
        return;
    }
    engine::Log::Info("AdYuans rect x " + engine::ToText(rect->rect().x));
    PublisherSdk::SdkAds::openNativeAdInRect(*rect, AdNames::LoadMsg);
}

void AdYuans::OnDisable() {
    // The close carries only the placement name, not the rectangle, so it is the same request from
    // whichever slot sends it, and it is sent even when OnEnable found no RectTransform.
    MyAD::CloseAd(AdNames::LoadMsg);
}

void RegisterAdYuans(engine::TypeRegistry& registry) {
    registry.Register<AdYuans>("AdYuans");
}

}  // namespace qor
