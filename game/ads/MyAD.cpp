/*
 * Stands between the game and the SDK's ads: it logs requests, reports rewarded videos to GameTJ
 * and guards the reward. A video normally goes from IsVideoReady, which reports the showing, to
 * OpenVideo, which reports the play and opens the ad with a callback from VideoResult; that
 * callback later reports success or failure and calls the listener. Review builds skip the SDK and
 * GameTJ on this path and reward at once. Interstitials and banners are passed on by name without
 * a callback.
 */
#include "game/ads/MyAD.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/ads/AdNames.h"
#include "game/analytics/GameTJ.h"
#include "game/framework/DDebug.h"
#include "game/framework/DataMgr_qor.h"
#include "sdk/PublisherSdk.h"

namespace qor {
namespace {

using PublisherSdk::AdParams;
using PublisherSdk::AdResult;
using PublisherSdk::SdkAds;

void Say(const std::string& text) {
    DDebug::Log(text, DDebug::LogLevel::Ad, DDebug::LogColor::purple);
}

// Either flag is enough. In such a build videos count as ready and OpenVideo calls its listener
// before it returns.
bool ReviewBuild() {
    return DataMgr_qor::isPingCeVer || DataMgr_qor::isSuCaiVer;
}

// The result callback of one rewarded-video request. `reward` calls the listener; `alive`
// tells whether its target still exists.
PublisherSdk::AdCallback VideoResult(std::string adName, std::function<bool()> alive,
                                     std::function<void()> reward) {
    // Held by shared_ptr so that copies of the callback share one flag, and so that the lambda,
    // whose captures are const when it is called, can still set it.
    auto answered = std::make_shared<bool>(false);
    return [adName = std::move(adName), alive = std::move(alive), reward = std::move(reward),
            answered](AdResult result, const AdParams&) {
        if (*answered) {
            engine::Log::Warning("MyAD: a second result for the video \"" + adName +
                                 "\" was ignored");
            return;
        }
        *answered = true;
        // On failure the listener is not called at all, so a listener passed to OpenVideo only
        // ever receives true and cannot use false to clean up.
        if (result != AdResult::Success) {
            GameTJ::VideoAD_Fail(adName);
            return;
        }
        // The target may have gone while the video played, so it is checked now and not when the
        // ad was requested.
        if (alive()) {
            reward();
        } else {
            engine::Log::Warning("MyAD: the video \"" + adName +
                                 "\" was watched after the screen that asked for it was closed; "
                                 "the reward is dropped");
        }
        // Counted after either branch: a video watched to the end is a success even when its
        // reward was dropped.
        GameTJ::VideoAD_Success(adName);
    };
}

}  // namespace

void MyAD::OpenPlaqueByLevel(const std::string& adName, std::int32_t level) {
    if (adName.empty()) {
        return;
    }
    const bool opens = SdkAds::isAdOpenInLevel(adName, level);
    Say("IsAdBeOpenInLevel ---adName " + adName + "level" + engine::ToText(level) +
        engine::ToText(opens));
    // A negative level is still asked about and logged above, but it never opens an ad, whatever
    // the SDK answered.
    if (level < 0) {
        return;
    }
    if (SdkAds::isAdOpenInLevel(adName, level)) {
        SdkAds::openAd(adName);
    }
}

// An empty name means no ad and is dropped silently; OpenAd, in contrast, passes its name on
// unchecked.
void MyAD::OpenPlaque(const std::string& adName) {
    if (!adName.empty()) {
        SdkAds::openAd(adName);
    }
}

void MyAD::ClosePlaque(const std::string& adName) {
    if (adName.empty()) {
        return;
    }
    Say("==================> ClosePlaque : " + adName);
    SdkAds::closeAd(adName);
}

void MyAD::OpenAd(const std::string& adname) {
    Say("==================> OpenAd : ");
    SdkAds::openAd(adname);
}

void MyAD::OpenBanner() {
    Say("==================> OpenBanner : ");
    SdkAds::openAd(AdNames::Banner);
}

void MyAD::CloseBanner() {
    Say("==================> CloseBanner : ");
    SdkAds::closeAd(AdNames::Banner);
}

bool MyAD::IsVideoReady(const std::string& adName, bool isShowBtnWhenReady) {
    // Returns before the report and the log line, so a review build leaves no trace of the
    // question in GameTJ.
    if (ReviewBuild()) {
        return true;
    }
    const bool ready = SdkAds::isAdReady(adName);
    // Reported on each call that finds the video ready, so asking repeatedly with
    // isShowBtnWhenReady set counts several showings. Pass false to ask without reporting.
    if (ready && isShowBtnWhenReady) {
        GameTJ::VideoAD_Show(adName);
    }
    Say("==================> IsVideoReady : " + adName + " " + engine::ToText(ready));
    return ready;
}

bool MyAD::OpenVideo(const std::string& adName, const std::function<bool(std::int32_t)>&) {
    Say("==================> OpenVideo : " + adName);
    return true;
}

void MyAD::OpenVideo(const std::string& adName, VideoListener onPlayed) {
    Say("==================> OpenVideo : " + adName);
    if (ReviewBuild()) {
        onPlayed(true);
        return;
    }
    // Counts the request, before the SDK has answered; the callback adds the success or failure
    // later.
    GameTJ::VideoAD_Play(adName);
    // Both lambdas below need the same listener, one to check its target and one to call it, so it
    // is moved into shared storage that lives as long as the callback. The move comes after the
    // review branch, which still uses onPlayed.
    auto listener = std::make_shared<VideoListener>(std::move(onPlayed));
    SdkAds::openAd(adName, VideoResult(
                               adName, [listener] { return listener->alive(); },
                               [listener] { (*listener)(true); }));
}

void MyAD::OpenVideo(const std::string& adName, VideoListenerWithArg onPlayed,
                     const std::string& strArg) {
    Say("==================> OpenVideo : " + adName);
    if (ReviewBuild()) {
        onPlayed(true, strArg);
        return;
    }
    // The toast only informs the player: the play is still reported and the ad still requested.
    // The check passes true, so a ready video is reported as shown here as well.
    if (!IsVideoReady(adName, true)) {
        PublisherSdk::SdkTools::showToast("广告还没准备好！");
    }
    GameTJ::VideoAD_Play(adName);
    auto listener = std::make_shared<VideoListenerWithArg>(std::move(onPlayed));
    // strArg is captured by value because the result can arrive after the caller's string is gone.
    SdkAds::openAd(adName, VideoResult(
                               adName, [listener] { return listener->alive(); },
                               [listener, strArg] { (*listener)(true, strArg); }));
}

void MyAD::CloseAd(const std::string& adName) {
    DDebug::Log("MyAD:CloseAd" + adName, DDebug::LogLevel::Common, DDebug::LogColor::green);
    SdkAds::closeAd(adName);
}

}  // namespace qor
