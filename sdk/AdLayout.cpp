/*
 * Works out ad rectangles from the current screen size, its safe insets and the backend's live
 * views. AdUnit gives the scale, BannerRect places a strip with it, and NativeCardRect trims a
 * native ad against those strips. AdsOnScreen applies them to everything the backend reports.
 * Nothing is cached, so each call follows the present screen.
 */
#include "sdk/AdLayout.h"

#include <algorithm>

#include "engine/core/Screen.h"

namespace PublisherSdk {
namespace {

// 84.375 units, which is 168.75 pixels on a 1080 x 1920 screen, where AdUnit is 2.
constexpr float kBannerHeight = 540.0f * 50.0f / 320.0f;  // units
// The least height a native card is drawn at: its art, badge and a line of text.
constexpr float kSmallestCard = 60.0f;  // units

}  // namespace

float AdUnit() {
    // The smaller ratio wins: a 1920 x 1080 screen gives 1080 / 960 = 1.125, not 1920 / 540 =
    // 3.56.
    return std::min(static_cast<float>(engine::Screen::width()) / 540.0f,
                    static_cast<float>(engine::Screen::height()) / 960.0f);
}

engine::Rect BannerRect(BannerPosition position) {
    const engine::ScreenInsets safe = engine::Screen::safeInsets();
    const float height = kBannerHeight * AdUnit();
    const float width = static_cast<float>(engine::Screen::width() - safe.left - safe.right);
    const float y = position == BannerPosition::Top
                        ? static_cast<float>(engine::Screen::height() - safe.top) - height
                        : static_cast<float>(safe.bottom);
    return {static_cast<float>(safe.left), y, width, height};
}

std::optional<engine::Rect> NativeCardRect(const PixelRect& rect,
                                           const std::vector<BannerView>& banners) {
    float bottom = std::max(static_cast<float>(rect.y), 0.0f);
    float top = std::min(static_cast<float>(rect.y + rect.height),
                         static_cast<float>(engine::Screen::height()));
    for (const BannerView& banner : banners) {
        const engine::Rect b = BannerRect(banner.position);
        if (banner.position == BannerPosition::Top) {
            top = std::min(top, b.y);
        } else {
            bottom = std::max(bottom, b.y + b.height);
        }
    }
    // A rectangle wholly covered or off the screen ends with top at or below bottom, and this test
    // rejects it too. At 1080 x 1920 without insets the limit is 120 pixels: y 100 and height 300
    // above a bottom banner leave 400 - 168.75 = 231.25, so the card is drawn.
    if (rect.width < 2 || top - bottom < kSmallestCard * AdUnit()) {
        return std::nullopt;
    }
    return engine::Rect{static_cast<float>(rect.x), bottom, static_cast<float>(rect.width),
                        top - bottom};
}

std::vector<AdOnScreen> AdsOnScreen(const SdkBackend& sdk) {
    std::vector<AdOnScreen> ads;
    const std::vector<BannerView> banners = sdk.banners();
    for (const NativeAdView& native : sdk.nativeAds()) {
        if (const std::optional<engine::Rect> card = NativeCardRect(native.rect, banners)) {
            ads.push_back({native.placement, *card});
        }
    }
    for (const BannerView& banner : banners) {
        ads.push_back({banner.placement, BannerRect(banner.position)});
    }
    return ads;
}

}  // namespace PublisherSdk
