#pragma once
// What the simulated SDK has on screen, as the window draws it and the tests read it. Each
// kind of view is kept by its own part of the backend (Banners, NativeCards, FullscreenAds,
// Notices, WebPages); the times are the backend's unscaled clock.
#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "sdk/AdTypes.h"
#include "sdk/SdkConfig.h"

namespace PublisherSdk {

enum class WebPage { PrivacyPolicy, UserAgreement, MoreGames };

struct BannerView {
    std::string placement;  // "MediationAds" for the plug-in's banner
    BannerPosition position;
    BannerType type;
};
struct FullscreenView {
    std::string placement;
    PlacementKind kind;  // Interstitial or RewardedVideo
    float seconds;       // length
    float remaining;     // countdown, seconds
};
struct NativeAdView {
    std::string placement;
    PixelRect rect;  // on the screen as it is now
};
struct ToastView {
    std::string text;
    float remaining;
};
struct PageView {
    WebPage page;
    float remaining;  // infinity: stays until the player closes it
};
// Why an interstitial request did or did not reach the screen.
struct InterstitialDecision {
    std::string placement;
    bool shown;
    std::string reason;  // empty when shown
};

// A UI rectangle in screen pixels, and the object whose destruction drops its native ad.
struct AnchoredRect {
    PixelRect rect;
    engine::Handle owner;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Seconds left until `until` at `now` (infinity for kForever), never below 0.
float Remaining(double until, double now);

}  // namespace PublisherSdk
