/*
 * Forms the ad facet as a thin layer over SdkBackend, with a journal entry under "SdkAds" for each
 * call. Requests are recorded before they are carried out; the two queries are recorded
 * afterwards, because their entry includes the answer. No state is kept here.
 */
#include "sdk/PublisherSdk.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {
namespace {

SdkBackend& Backend() {
    return SdkBackend::Instance();
}

void Journal(std::string call, engine::Value::Array args, engine::Value result = {}) {
    Backend().journal().Record("SdkAds", std::move(call), std::move(args), std::move(result));
}

engine::Value RectValue(const std::optional<AnchoredRect>& anchored) {
    if (!anchored) {
        return {};
    }
    engine::Value rect = engine::Value::MakeObject();
    rect.Set("x", anchored->rect.x);
    rect.Set("y", anchored->rect.y);
    rect.Set("width", anchored->rect.width);
    rect.Set("height", anchored->rect.height);
    return rect;
}

void OpenNativeInRect(engine::RectTransform& rect, const std::string& name, const char* call,
                      bool whenReady) {
    // Resolved once, so the journal and the backend get the same pixels. With no rectangle the
    // call is still recorded, but the backend adds no ad.
    const std::optional<AnchoredRect> anchored = SdkBackend::ResolveRect(rect);
    Journal(call, {RectValue(anchored), name});
    Backend().OpenNativeInRect(name, anchored, whenReady);
}

}  // namespace

void SdkAds::openAd(const std::string& name) {
    Journal("openAd", {name});
    // The empty callback only means that the result is not reported; the ad is handled as usual.
    Backend().OpenAd(name, {});
}

void SdkAds::openAd(const std::string& name, AdCallback callback) {
    Journal("openAd", {name, "callback"});
    Backend().OpenAd(name, std::move(callback));
}

void SdkAds::closeAd(const std::string& name) {
    Journal("closeAd", {name});
    Backend().CloseAd(name);
}

bool SdkAds::isAdReady(const std::string& name) {
    const bool ready = Backend().IsReady(name);
    Journal("isAdReady", {name}, ready);
    return ready;
}

bool SdkAds::isAdOpenInLevel(const std::string& name, int level) {
    // Looks in the settings directly, so an unknown name answers false without the backend's
    // warning. Whether an ad is loaded plays no part.
    const PlacementConfig* placement = Backend().config().Find(name);
    const bool opens = placement && placement->kind == PlacementKind::Interstitial &&
                       placement->OpensInLevel(level);
    Journal("isAdOpenInLevel", {name, level}, opens);
    return opens;
}

void SdkAds::openNativeAdAt(const std::string& name, int w, int h, int x, int y) {
    Journal("openNativeAdAt", {name, w, h, x, y});
    // The call takes the size first and the position second, while PixelRect starts with the
    // position, so the order is swapped here.
    Backend().OpenNativeAt(name, {x, y, w, h});
}

void SdkAds::openNativeAdInRect(engine::RectTransform& rect, const std::string& name) {
    OpenNativeInRect(rect, name, "openNativeAdInRect", false);
}

void SdkAds::openNativeAdWhenReady(engine::RectTransform& rect, const std::string& name) {
    OpenNativeInRect(rect, name, "openNativeAdWhenReady", true);
}

}  // namespace PublisherSdk
