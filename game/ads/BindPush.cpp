/*
 * Asks the SDK for the mini_video ad over this object's rectangle, on activation or when
 * DelayShowMini_video is called directly or by its registered name.
 */
#include "game/ads/BindPush.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdNames.h"
#include "game/framework/DDebug.h"
#include "sdk/PublisherSdk.h"

namespace qor {

void BindPush::OnEnable() {
    DDebug::Log("OpenYsAdWhenReady", DDebug::LogLevel::Common, DDebug::LogColor::green);
    DelayShowMini_video();
}

// Has no timer of its own: it passes the rectangle on and returns, and the waiting for a ready ad
// is left to the SDK call.
void BindPush::DelayShowMini_video() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Log::Error(Describe() +
                           ": the mini-video anchor needs a RectTransform; no ad is shown");
        return;
    }
    PublisherSdk::SdkAds::openNativeAdWhenReady(*rect, AdNames::mini_video);
}

void RegisterBindPush(engine::TypeRegistry& registry) {
    registry.Register<BindPush>("BindPush")
        .Method("DelayShowMini_video", &BindPush::DelayShowMini_video);
}

}  // namespace qor
