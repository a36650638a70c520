#pragma once
// SdkBackend: the simulated publishing SDK behind every facet. One process-wide instance holds
// the configuration, the placements' fill, the call journal and the analytics file, and what a
// real SDK would have on screen, each kind of view kept by its own part: Banners, NativeCards,
// FullscreenAds, Notices (toasts and the store's exit dialog) and WebPages. The backend routes
// the facets' calls to them and posts their answers. ProcessState::ResetAll gives a fresh one.
//
// Time: ads, toasts, pages and the store dialog run on unscaled time (the game pauses with time
// scale 0 while a video plays). Results and timed endings are posted to the current world's
// scheduler, so they arrive in its scheduler phase of a later frame, never inside the call.
//
// The window draws the views below and wires its clicks to the player's actions; headless, the
// configured policy closes each thing after its simulated time.
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "sdk/AdTypes.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/Banners.h"
#include "sdk/FullscreenAds.h"
#include "sdk/NativeCards.h"
#include "sdk/Notices.h"
#include "sdk/PublisherSdk.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkJournal.h"
#include "sdk/SdkViews.h"
#include "sdk/WebPages.h"

namespace PublisherSdk {

using RectResolver = std::function<std::optional<AnchoredRect>(engine::RectTransform&)>;

class SdkBackend {
  public:
    SdkBackend() = default;
    SdkBackend(const SdkBackend&) = delete;
    SdkBackend& operator=(const SdkBackend&) = delete;

    // The current backend; no side effect.
    static SdkBackend& Instance();
    // Makes the full-screen ad the input system's cover (engine::InputSystem::Cover), whichever
    // backend is current then: the game gets no presses while one is up. Wiring for the whole
    // process, set by whoever assembles the game's systems.
    static void CoverTheGameUnderFullscreenAds();

    void Configure(SdkConfig config);
    const SdkConfig& config() const { return config_; }
    SdkJournal& journal() { return journal_; }
    AnalyticsLog& analytics() { return analytics_; }
    // How a RectTransform becomes screen pixels: by default its screen rectangle at the call,
    // held with its object's handle. Wiring, not state: it survives ProcessState::ResetAll.
    static void SetRectResolver(RectResolver resolver);

    // ---- what the player sees now
    std::vector<BannerView> banners() const;
    std::optional<FullscreenView> fullscreen() const;
    std::vector<NativeAdView> nativeAds() const;
    std::vector<ToastView> toasts() const;
    bool exitDialogOpen() const { return notices_.dialogOpen(); }
    std::vector<PageView> pages() const;
    bool keysEnabled() const { return keysEnabled_; }
    // Whether a full-screen ad lies over the game. While one does, the game's input system gives
    // the player's presses to the ad instead of the game (engine::InputSystem::Cover), in the
    // window and in scripts alike.
    bool coversGame() const { return fullscreen_.up(); }
    // The latest kDecisionsKept decisions, oldest first (a long session must not grow it).
    static constexpr std::size_t kDecisionsKept = FullscreenAds::kDecisionsKept;
    const std::deque<InterstitialDecision>& interstitialDecisions() const {
        return fullscreen_.decisions();
    }
    int levelsStarted() const { return levelsStarted_; }

    // ---- the player's actions (the window's clicks)
    // Closes the interstitial or video on screen; a video closed before its end earns nothing.
    void CloseFullscreen();
    void AnswerExitDialog(bool quit);
    void ClosePage(WebPage page);
    // The back key pressed while the full-screen ad covers the game. Once the game has called
    // enableKeys it does what the ad's close button does (our ads can be closed from their
    // first frame; a video closed before its end earns nothing); before, the SDK does not see
    // the key and nothing happens. The game never sees it either way.
    void BackKey();

    // ---- the developer overlay's switches (reset by Configure)
    // Forces a placement ready (true) or not ready (false) whatever its fill; nullopt: as
    // configured.
    void ForceReady(std::string_view placement, std::optional<bool> ready);
    std::optional<bool> forcedReady(std::string_view placement) const;
    // How the next rewarded video to open ends, whatever its placement says; used once, then
    // the placements' own endings apply again. nullopt: as configured.
    void SetNextVideoEnding(std::optional<VideoEnding> ending) {
        fullscreen_.SetNextVideoEnding(ending);
    }
    std::optional<VideoEnding> nextVideoEnding() const { return fullscreen_.nextVideoEnding(); }

    // ---- used by the facets
    bool IsReady(std::string_view placement) const;
    // Returns the request id handed back in AdParams.
    int OpenAd(const std::string& name, AdCallback callback);
    void CloseAd(const std::string& name);
    void OpenNativeAt(const std::string& name, PixelRect rect);
    // The rectangle through the resolver; nullopt (with a warning) when there is none.
    static std::optional<AnchoredRect> ResolveRect(engine::RectTransform& rect);
    void OpenNativeInRect(const std::string& name, const std::optional<AnchoredRect>& rect,
                          bool whenReady);
    void ShowMediationBanner(BannerPosition position, BannerType type);
    void ShowMediationInterstitial(std::function<void()> closed);
    void ShowToast(const std::string& text);
    void OpenPage(WebPage page);
    void OpenExitDialog();
    void EnableKeys() { keysEnabled_ = true; }
    void QuitGame();
    void CountLevelStart() { ++levelsStarted_; }

  private:
    friend class FullscreenAds;

    static double Now();
    const PlacementConfig* Placement(const std::string& name);
    bool IsReady(const PlacementConfig& placement) const;
    void Reload(const PlacementConfig& placement);
    void Answer(AdCallback callback, AdResult result, AdParams params, float delay, int times);
    void AnswerClosed(std::function<void()> closed);
    // Runs `call` with this backend in the current world's scheduler phase once `seconds` of
    // unscaled time have passed; a call still waiting when its world goes goes with it, and so
    // does one whose backend a reset replaced.
    void Later(float seconds, std::function<void(SdkBackend&)> call);
    // An ad that comes on screen is journaled as shown (SdkJournal::kShown): a request says what
    // the game asked for, this what the player saw. A banner or native card counts when it comes
    // where its placement showed none; one asked for before its fill counts once the fill brings
    // it, if it is still asked for then.
    bool OnScreen(std::string_view placement) const;
    void JournalShown(std::string_view placement, PlacementKind kind);
    void JournalShownWhenFilled(const PlacementConfig& placement);

    SdkConfig config_;
    SdkJournal journal_;
    AnalyticsLog analytics_;
    int nextRequestId_ = 1;
    std::map<std::string, double, std::less<>> readyAt_;  // fill-delay placements reloading
    std::map<std::string, bool, std::less<>> forcedReady_;
    Banners banners_;
    NativeCards natives_;
    FullscreenAds fullscreen_;
    Notices notices_;
    WebPages pages_;
    std::set<std::string, std::less<>> warned_;
    bool keysEnabled_ = false;
    int levelsStarted_ = 0;
    // Expires with this backend, so that a posted answer never reaches a replaced one.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace PublisherSdk
