#pragma once
// qor::MyAD: the game's front for the SDK's ads: banner, interstitials, rewarded videos and
// closing any placement, with a developer line for most calls, the rewarded-video analytics
// and the review-build switches of DataMgr_qor (isPingCeVer, isSuCaiVer), under which every
// video counts as ready and watched without the SDK.
//
// Rewarded videos: the listener is called only with true, only when the SDK reports Success,
// and at most once per request (a second answer is ignored with a warning). A listener whose
// target was destroyed before the answer (the scene that asked is gone) is not called; the
// answer is logged and its analytics still go out. Nothing here touches the time scale.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"

namespace qor {

class MyAD {
  public:
    using VideoListener = engine::Delegate<void(bool)>;
    using VideoListenerWithArg = engine::Delegate<void(bool, const std::string&)>;

    // Opens the interstitial when the SDK's rule says it opens on `level` (the rule is asked a
    // second time, after the logged answer, and that answer decides). Empty name: nothing.
    static void OpenPlaqueByLevel(const std::string& adName, std::int32_t level);
    // Opens the placement without a result. Empty name: nothing.
    static void OpenPlaque(const std::string& adName);
    // Closes the placement. Empty name: nothing.
    static void ClosePlaque(const std::string& adName);
    static void OpenAd(const std::string& adname);
    static void OpenBanner();
    static void CloseBanner();
    // Whether the rewarded video can be shown; when it can and a button offering it is about
    // to be shown (isShowBtnWhenReady), reports the offer to analytics.
    static bool IsVideoReady(const std::string& adName, bool isShowBtnWhenReady);
    // Only logs and returns true; neither the SDK nor `onPlayed` is called.
    static bool OpenVideo(const std::string& adName,
                          const std::function<bool(std::int32_t)>& onPlayed);
    // The rewarded video the game uses (revive, level skip).
    static void OpenVideo(const std::string& adName, VideoListener onPlayed);
    // As above with a text handed back to the listener; when the video is not ready a toast
    // tells the player so, and the video is still asked for.
    static void OpenVideo(const std::string& adName, VideoListenerWithArg onPlayed,
                          const std::string& strArg);
    static void CloseAd(const std::string& adName);
};

}  // namespace qor
