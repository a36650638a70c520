#pragma once
// FullscreenAds: the interstitial or rewarded video over the whole game, at most one at a time;
// the interstitials' capping and pacing, with the reason each request was or was not shown;
// how the next video ends. Answers and timed endings go through the backend that holds it
// (SdkBackend), on its unscaled clock.
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AdTypes.h"
#include "sdk/PublisherSdk.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkViews.h"

namespace PublisherSdk {

class SdkBackend;

class FullscreenAds {
  public:
    std::optional<FullscreenView> view(double now) const;
    bool up() const { return shown_.has_value(); }
    // The latest kDecisionsKept decisions, oldest first (a long session must not grow it).
    static constexpr std::size_t kDecisionsKept = 64;
    const std::deque<InterstitialDecision>& decisions() const { return decisions_; }

    // How the next rewarded video to open ends, whatever its placement says; used once.
    void SetNextVideoEnding(std::optional<VideoEnding> ending) { nextVideoEnding_ = ending; }
    std::optional<VideoEnding> nextVideoEnding() const { return nextVideoEnding_; }

    // An interstitial, unless another ad is up, none is loaded or the pacing holds it back:
    // then NotReady (and `closed`) at once.
    void ShowInterstitial(SdkBackend& backend, const PlacementConfig& placement, AdParams params,
                          AdCallback callback, std::function<void()> closed);
    void ShowVideo(SdkBackend& backend, const PlacementConfig& placement, AdParams params,
                   AdCallback callback);
    // Closes the ad on screen; a video closed before its end earns nothing.
    void Close(SdkBackend& backend);
    void CloseIfShowing(SdkBackend& backend, std::string_view placement);

  private:
    struct Shown {
        std::string placement;
        PlacementKind kind;
        double shownAt;
        float seconds;
        AdParams params;
        AdCallback callback;
        std::function<void()> closed;
        int showId;
        VideoEnding ending = VideoEnding::Watched;  // a rewarded video's
    };

    std::string PacingHold(const SdkBackend& backend) const;
    void PutOnScreen(SdkBackend& backend, const PlacementConfig& placement, AdParams params,
                     AdCallback callback, std::function<void()> closed, float endsAfter,
                     bool watched, VideoEnding ending = VideoEnding::Watched);
    void End(SdkBackend& backend, bool watched);

    std::optional<Shown> shown_;
    int nextShowId_ = 1;
    std::optional<VideoEnding> nextVideoEnding_;
    std::deque<InterstitialDecision> decisions_;
    double lastInterstitialClosed_ = -std::numeric_limits<double>::infinity();
    double lastRewardedClosed_ = -std::numeric_limits<double>::infinity();
};

}  // namespace PublisherSdk
