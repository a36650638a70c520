#pragma once
// The publishing SDK as the game calls it: ads by placement name, analytics, tools, channel,
// store and cross-promotion facets. Every call is answered by the simulated backend
// (SdkBackend.h) and appended to its journal.
//
// Threading and timing: everything runs on the main thread. Ad results reach the game as
// callbacks in the scheduler phase of a later frame, never inside the call that opened the ad,
// and a faulty backend (see the config's video endings) may answer zero, one or two times.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/AdTypes.h"

namespace engine {
class RectTransform;
}

namespace PublisherSdk {

// ---------------------------------------------------------------- ads
class SdkAds {
  public:
    // Shows the placement's ad (banner, interstitial, rewarded video or native ad).
    static void openAd(const std::string& name);
    // As above; `callback` gets the result later (Success means a rewarded video was watched).
    static void openAd(const std::string& name, AdCallback callback);
    // Hides a banner or native ad; closes the placement's full-screen ad if it is on screen.
    static void closeAd(const std::string& name);
    // Whether the placement has an ad loaded and could show it now.
    static bool isAdReady(const std::string& name);
    // Whether the placement's interstitial is meant to open on that level (the config's rule).
    static bool isAdOpenInLevel(const std::string& name, int level);
    // A native ad of w x h pixels at (x, y); dropped when no ad is loaded at the call.
    static void openNativeAdAt(const std::string& name, int w, int h, int x, int y);
    // A native ad over the UI rectangle; dropped when no ad is loaded at the call.
    static void openNativeAdInRect(engine::RectTransform& rect, const std::string& name);
    // A native ad over the UI rectangle as soon as the placement has an ad loaded.
    static void openNativeAdWhenReady(engine::RectTransform& rect, const std::string& name);
};

// ---------------------------------------------------------------- analytics
class SdkStats {
  public:
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level, const std::string& score);
    static void failLevel(const std::string& level, const std::string& score);
    static void customEvent(const std::string& id);
    static void customEvent(const std::string& id, const std::string& label);
    // Attributes are recorded in the order given; a repeated key keeps its first place and
    // takes the last value.
    static void customEvent(const std::string& id,
                            const std::vector<std::pair<std::string, std::string>>& attributes);
};

// ---------------------------------------------------------------- tools
class SdkTools {
  public:
    // Lets the SDK see the back key.
    static void enableKeys();
    // Ends the game after the current frame.
    static void exitApplication();
    // A short system message over the game.
    static void showToast(const std::string& text);
};

// ---------------------------------------------------------------- core
class SdkCore {
  public:
    // The store channel id ("vivo", "oppo", ...); empty when the build has none.
    static std::optional<std::string> getChannel();
    static void openPrivacyPolicy();
    static void openUserAgreementWeb();
};

// ---------------------------------------------------------------- store
class SdkPay {
  public:
    // Whether the store supplies its own exit dialog.
    static bool isExitSupported();
    // Shows the store's exit dialog (nothing when the store has none).
    static void openExitGame();
    static void openMoreGames();
};

// ---------------------------------------------------------------- cross-promotion
class SdkPromo {
  public:
    static bool hasIconPushItem();
};

}  // namespace PublisherSdk
