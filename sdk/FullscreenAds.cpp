/*
 * Runs one full-screen ad at a time, from request to answer. ShowInterstitial and ShowVideo either
 * refuse through the backend or go on to PutOnScreen, which fills shown_ and schedules the ending.
 * Whether the timer or Close comes first, End clears shown_, asks for a reload, notes the closing
 * time and sends the result. Those closing times feed PacingHold, which decides on later
 * interstitials.
 */
#include "sdk/FullscreenAds.h"

#include "engine/core/Text.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {

std::optional<FullscreenView> FullscreenAds::view(double now) const {
    if (!shown_) {
        return std::nullopt;
    }
    const Shown& s = *shown_;
    return FullscreenView{s.placement, s.kind, s.seconds, Remaining(s.shownAt + s.seconds, now)};
}

// Returns the first rule that blocks an interstitial, or an empty string when it may be shown. The
// closing times start at minus infinity, so neither interval can hold back an ad before something
// has closed.
std::string FullscreenAds::PacingHold(const SdkBackend& backend) const {
    const PacingConfig& pacing = backend.config().pacing;
    const double now = SdkBackend::Now();
    if (backend.levelsStarted() < pacing.firstLevel) {
        return "held back: before level " + engine::ToText(pacing.firstLevel) + " of the session";
    }
    if (now - lastInterstitialClosed_ < pacing.minSeconds) {
        return "held back: less than " + engine::ToText(pacing.minSeconds) +
               " s after the last interstitial";
    }
    if (now - lastRewardedClosed_ < pacing.afterRewardedSeconds) {
        return "held back: less than " + engine::ToText(pacing.afterRewardedSeconds) +
               " s after a rewarded video";
    }
    return {};
}

void FullscreenAds::ShowInterstitial(SdkBackend& backend, const PlacementConfig& placement,
                                     AdParams params, AdCallback callback,
                                     std::function<void()> closed) {
    std::string reason;
    if (shown_) {
        reason = "another ad is on screen";
    } else if (!backend.IsReady(placement)) {
        reason = "no ad loaded";
    } else {
        reason = PacingHold(backend);
    }
    // Refusals and showings are both recorded, and before any answer is handed to the backend.
    decisions_.push_back({placement.name, reason.empty(), reason});
    if (decisions_.size() > kDecisionsKept) {
        decisions_.pop_front();
    }
    if (!reason.empty()) {
        backend.Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        backend.AnswerClosed(std::move(closed));
        return;
    }
    PutOnScreen(backend, placement, params, std::move(callback), std::move(closed),
                placement.seconds, true);
}

void FullscreenAds::ShowVideo(SdkBackend& backend, const PlacementConfig& placement,
                              AdParams params, AdCallback callback) {
    if (shown_ || !backend.IsReady(placement)) {
        backend.Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        return;
    }
    // The override is used up only past the readiness check, so a refused request leaves it in
    // place for the next video.
    const VideoEnding ending = nextVideoEnding_.value_or(placement.ending);
    nextVideoEnding_.reset();
    if (ending == VideoEnding::Failed) {
        // The ad fails to play: nothing reaches the screen and the ad is spent.
        backend.Reload(placement);
        backend.Answer(std::move(callback), AdResult::Failed, params, 0.0f, 1);
        return;
    }
    // A closing time at or past the full length counts as a complete view. With seconds 30 and
    // closeAfter 5, the ad ends after 5 seconds as unwatched and answers Failed; with closeAfter
    // 30 it runs to the end and answers Success.
    const bool closedEarly =
        ending == VideoEnding::ClosedEarly && placement.closeAfter < placement.seconds;
    PutOnScreen(backend, placement, params, std::move(callback), {},
                closedEarly ? placement.closeAfter : placement.seconds, !closedEarly, ending);
}

void FullscreenAds::PutOnScreen(SdkBackend& backend, const PlacementConfig& placement,
                                AdParams params, AdCallback callback, std::function<void()> closed,
                                float endsAfter, bool watched, VideoEnding ending) {
    const int showId = nextShowId_++;
    backend.JournalShown(placement.name, placement.kind);
    shown_ = Shown{placement.name,    placement.kind, SdkBackend::Now(),
                   placement.seconds, params,         std::move(callback),
                   std::move(closed), showId,         ending};
    // Runs only while the backend that holds this lives (SdkBackend::Later).
    backend.Later(endsAfter, [this, showId, watched](SdkBackend& holder) {
        // The timer is not cancelled when an ad is closed by hand, so the id check stops a stale
        // one from ending a newer ad.
        if (shown_ && shown_->showId == showId) {
            End(holder, watched);
        }
    });
}

void FullscreenAds::Close(SdkBackend& backend) {
    if (shown_) {
        // Closing at or after the full length still counts as watched, even if the timer has not
        // fired yet. For an interstitial End ignores this flag.
        End(backend, SdkBackend::Now() >= shown_->shownAt + shown_->seconds);
    }
}

void FullscreenAds::CloseIfShowing(SdkBackend& backend, std::string_view placement) {
    if (shown_ && shown_->placement == placement) {
        Close(backend);
    }
}

void FullscreenAds::End(SdkBackend& backend, bool watched) {
    // The state is moved out and cleared before any answer is sent, so up() is already false and a
    // callback can request another ad. Callers must make sure shown_ holds a value.
    Shown shown = std::move(*shown_);
    shown_.reset();
    // The lookup can give null; then there is no reload, and a Late ending gets no delay.
    const PlacementConfig* placement = backend.config().Find(shown.placement);
    if (placement) {
        backend.Reload(*placement);
    }
    if (shown.kind == PlacementKind::Interstitial) {
        lastInterstitialClosed_ = SdkBackend::Now();
        backend.Answer(std::move(shown.callback), AdResult::Success, shown.params, 0.0f, 1);
        backend.AnswerClosed(std::move(shown.closed));
        return;
    }
    lastRewardedClosed_ = SdkBackend::Now();
    const VideoEnding ending = shown.ending;
    // Never sends no answer and Twice sends two; the other endings send one. How often the answer
    // comes is separate from its result, which depends on watched alone.
    const int times = ending == VideoEnding::Never ? 0 : ending == VideoEnding::Twice ? 2 : 1;
    const float delay = ending == VideoEnding::Late && placement ? placement->answerDelay : 0.0f;
    backend.Answer(std::move(shown.callback), watched ? AdResult::Success : AdResult::Failed,
                   shown.params, delay, times);
}

}  // namespace PublisherSdk
