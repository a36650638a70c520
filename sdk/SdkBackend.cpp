#include "sdk/SdkBackend.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace PublisherSdk {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr const char* kMediationBanner = "MediationAds";

// The UI rectangle's pixels at the moment of the call, held with its object's handle so that a
// destroyed object drops its native ad.
std::optional<AnchoredRect> ScreenRectOfWidget(engine::RectTransform& rect) {
    const engine::Rect r = rect.screenRect();
    return AnchoredRect{{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height)},
                        rect.gameObject().handle()};
}

// Wiring, not state: set by the UI layer once, it outlives a reset.
struct RectWiring {
    RectResolver resolver = ScreenRectOfWidget;
};

RectResolver& Resolver() {
    return engine::ProcessState::Lasting<RectWiring>().resolver;
}

// A rectangle given on a screen of `fromWidth` x `fromHeight` pixels, on the screen as it is now.
PixelRect OnScreenNow(const PixelRect& r, int fromWidth, int fromHeight) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (fromWidth <= 0 || fromHeight <= 0 || (width == fromWidth && height == fromHeight)) {
        return r;
    }
    const double sx = static_cast<double>(width) / fromWidth;
    const double sy = static_cast<double>(height) / fromHeight;
    const auto scaled = [](int v, double s) { return static_cast<int>(std::lround(v * s)); };
    return {scaled(r.x, sx), scaled(r.y, sy), scaled(r.width, sx), scaled(r.height, sy)};
}

float Remaining(double until, double now) {
    return until == kForever ? std::numeric_limits<float>::infinity()
                             : static_cast<float>(std::max(0.0, until - now));
}

}  // namespace

std::string_view ResultName(AdResult result) {
    switch (result) {
        case AdResult::NotReady:
            return "NotReady";
        case AdResult::Success:
            return "Success";
        case AdResult::Failed:
            return "Failed";
    }
    return "?";
}

namespace {
struct Holder {
    std::unique_ptr<SdkBackend> backend = std::make_unique<SdkBackend>();
};
}  // namespace

SdkBackend& SdkBackend::Instance() {
    return *engine::ProcessState::Get<Holder>().backend;
}

void SdkBackend::CoverTheGameUnderFullscreenAds() {
    engine::InputSystem::SetCover({[] { return Instance().coversGame(); },
                                   [](int key) {
                                       if (key == engine::Input::kBackKey) {
                                           Instance().BackKey();
                                       }
                                   }});
}

void SdkBackend::SetRectResolver(RectResolver resolver) {
    Resolver() = std::move(resolver);
}

void SdkBackend::Configure(SdkConfig config) {
    config_ = std::move(config);
    readyAt_.clear();
    forcedReady_.clear();
    nextVideoEnding_.reset();
}

void SdkBackend::ForceReady(std::string_view placement, std::optional<bool> ready) {
    if (ready) {
        forcedReady_.insert_or_assign(std::string(placement), *ready);
    } else if (const auto it = forcedReady_.find(placement); it != forcedReady_.end()) {
        forcedReady_.erase(it);
    }
}

std::optional<bool> SdkBackend::forcedReady(std::string_view placement) const {
    const auto it = forcedReady_.find(placement);
    return it == forcedReady_.end() ? std::nullopt : std::optional<bool>(it->second);
}

double SdkBackend::Now() {
    return engine::Time::realtimeAsDouble();
}

// ---------------------------------------------------------------- views

std::vector<BannerView> SdkBackend::banners() const {
    std::vector<BannerView> shown;
    for (const BannerView& banner : banners_) {
        if (banner.placement == kMediationBanner || IsReady(banner.placement)) {
            shown.push_back(banner);
        }
    }
    return shown;
}

std::optional<FullscreenView> SdkBackend::fullscreen() const {
    if (!fullscreen_) {
        return std::nullopt;
    }
    const Fullscreen& f = *fullscreen_;
    return FullscreenView{f.placement, f.kind, f.seconds, Remaining(f.shownAt + f.seconds, Now())};
}

std::vector<NativeAdView> SdkBackend::nativeAds() const {
    std::vector<NativeAdView> shown;
    for (const Native& native : natives_) {
        const bool ownerGone = native.owner && !engine::detail::Resolve(native.owner);
        if (!ownerGone && IsReady(native.placement)) {
            shown.push_back({native.placement,
                             OnScreenNow(native.rect, native.screenWidth, native.screenHeight)});
        }
    }
    return shown;
}

std::vector<ToastView> SdkBackend::toasts() const {
    std::vector<ToastView> shown;
    for (const Timed& toast : toasts_) {
        if (toast.until > Now()) {
            shown.push_back({toast.text, Remaining(toast.until, Now())});
        }
    }
    return shown;
}

std::vector<PageView> SdkBackend::pages() const {
    std::vector<PageView> shown;
    for (const Page& page : pages_) {
        if (page.until > Now()) {
            shown.push_back({page.page, Remaining(page.until, Now())});
        }
    }
    return shown;
}

// ---------------------------------------------------------------- readiness

const PlacementConfig* SdkBackend::Placement(const std::string& name) {
    const PlacementConfig* placement = config_.Find(name);
    if (!placement && warned_.insert(name).second) {
        engine::Log::Warning("SDK: no placement named '" + name +
                             "' in the SDK settings; the request shows nothing");
    }
    return placement;
}

bool SdkBackend::IsReady(std::string_view name) const {
    const PlacementConfig* placement = config_.Find(name);
    return placement && IsReady(*placement);
}

bool SdkBackend::IsReady(const PlacementConfig& placement) const {
    if (const std::optional<bool> forced = forcedReady(placement.name)) {
        return *forced;
    }
    switch (placement.ready) {
        case ReadyMode::Always:
            return true;
        case ReadyMode::Never:
            return false;
        case ReadyMode::AfterDelay: {
            const auto it = readyAt_.find(placement.name);
            return Now() >= (it == readyAt_.end() ? placement.fillDelay : it->second);
        }
    }
    return false;
}

void SdkBackend::Reload(const PlacementConfig& placement) {
    if (placement.ready == ReadyMode::AfterDelay) {
        readyAt_[placement.name] = Now() + placement.fillDelay;
    }
}

// ---------------------------------------------------------------- ads

int SdkBackend::OpenAd(const std::string& name, AdCallback callback) {
    const AdParams params{name, nextRequestId_++};
    const PlacementConfig* placement = Placement(name);
    if (!placement) {
        Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        return params.requestId;
    }
    switch (placement->kind) {
        case PlacementKind::Banner:
            std::erase_if(banners_, [&](const BannerView& b) { return b.placement == name; });
            banners_.push_back({name, placement->position, BannerType::Banner});
            break;
        case PlacementKind::Native:
            // Opened without a rectangle: the bottom quarter of the screen.
            AddNative(
                {name, {0, 0, engine::Screen::width(), engine::Screen::height() / 4}, {}, true});
            break;
        case PlacementKind::Interstitial:
            ShowInterstitial(*placement, params, std::move(callback), {});
            return params.requestId;
        case PlacementKind::RewardedVideo:
            ShowVideo(*placement, params, std::move(callback));
            return params.requestId;
    }
    // Banners and native ads show as soon as they are filled; the answer says whether that is now.
    Answer(std::move(callback), IsReady(*placement) ? AdResult::Success : AdResult::NotReady,
           params, 0.0f, 1);
    return params.requestId;
}

void SdkBackend::CloseAd(const std::string& name) {
    std::erase_if(banners_, [&](const BannerView& b) { return b.placement == name; });
    std::erase_if(natives_, [&](const Native& n) { return n.placement == name; });
    if (fullscreen_ && fullscreen_->placement == name) {
        EndFullscreen(Now() >= fullscreen_->shownAt + fullscreen_->seconds);
    }
}

std::string SdkBackend::PacingHold() const {
    const PacingConfig& pacing = config_.pacing;
    if (levelsStarted_ < pacing.firstLevel) {
        return "held back: before level " + engine::ToText(pacing.firstLevel) + " of the session";
    }
    if (Now() - lastInterstitialClosed_ < pacing.minSeconds) {
        return "held back: less than " + engine::ToText(pacing.minSeconds) +
               " s after the last interstitial";
    }
    if (Now() - lastRewardedClosed_ < pacing.afterRewardedSeconds) {
        return "held back: less than " + engine::ToText(pacing.afterRewardedSeconds) +
               " s after a rewarded video";
    }
    return {};
}

void SdkBackend::ShowInterstitial(const PlacementConfig& placement, AdParams params,
                                  AdCallback callback, std::function<void()> closed) {
    std::string reason;
    if (fullscreen_) {
        reason = "another ad is on screen";
    } else if (!IsReady(placement)) {
        reason = "no ad loaded";
    } else {
        reason = PacingHold();
    }
    decisions_.push_back({placement.name, reason.empty(), reason});
    if (decisions_.size() > kDecisionsKept) {
        decisions_.pop_front();
    }
    if (!reason.empty()) {
        Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        AnswerClosed(std::move(closed));
        return;
    }
    PutOnScreen(placement, params, std::move(callback), std::move(closed), placement.seconds, true);
}

void SdkBackend::ShowVideo(const PlacementConfig& placement, AdParams params, AdCallback callback) {
    if (fullscreen_ || !IsReady(placement)) {
        Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        return;
    }
    const VideoEnding ending = nextVideoEnding_.value_or(placement.ending);
    nextVideoEnding_.reset();
    if (ending == VideoEnding::Failed) {
        // The ad fails to play: nothing reaches the screen and the ad is spent.
        Reload(placement);
        Answer(std::move(callback), AdResult::Failed, params, 0.0f, 1);
        return;
    }
    const bool closedEarly =
        ending == VideoEnding::ClosedEarly && placement.closeAfter < placement.seconds;
    PutOnScreen(placement, params, std::move(callback), {},
                closedEarly ? placement.closeAfter : placement.seconds, !closedEarly, ending);
}

void SdkBackend::PutOnScreen(const PlacementConfig& placement, AdParams params, AdCallback callback,
                             std::function<void()> closed, float endsAfter, bool watched,
                             VideoEnding ending) {
    const int showId = nextShowId_++;
    fullscreen_ = Fullscreen{placement.name,    placement.kind, Now(),
                             placement.seconds, params,         std::move(callback),
                             std::move(closed), showId,         ending};
    Later(endsAfter, [showId, watched](SdkBackend& b) {
        if (b.fullscreen_ && b.fullscreen_->showId == showId) {
            b.EndFullscreen(watched);
        }
    });
}

void SdkBackend::EndFullscreen(bool watched) {
    Fullscreen shown = std::move(*fullscreen_);
    fullscreen_.reset();
    if (const PlacementConfig* placement = config_.Find(shown.placement)) {
        Reload(*placement);
    }
    if (shown.kind == PlacementKind::Interstitial) {
        lastInterstitialClosed_ = Now();
        Answer(std::move(shown.callback), AdResult::Success, shown.params, 0.0f, 1);
        AnswerClosed(std::move(shown.closed));
        return;
    }
    lastRewardedClosed_ = Now();
    const PlacementConfig* placement = config_.Find(shown.placement);
    const VideoEnding ending = shown.ending;
    const int times = ending == VideoEnding::Never ? 0 : ending == VideoEnding::Twice ? 2 : 1;
    const float delay = ending == VideoEnding::Late && placement ? placement->answerDelay : 0.0f;
    Answer(std::move(shown.callback), watched ? AdResult::Success : AdResult::Failed, shown.params,
           delay, times);
}

void SdkBackend::BackKey() {
    if (keysEnabled_) {
        CloseFullscreen();
    }
}

void SdkBackend::CloseFullscreen() {
    if (fullscreen_) {
        EndFullscreen(Now() >= fullscreen_->shownAt + fullscreen_->seconds);
    }
}

void SdkBackend::Answer(AdCallback callback, AdResult result, AdParams params, float delay,
                        int times) {
    if (!callback || times <= 0) {
        return;
    }
    Later(delay, [callback = std::move(callback), result, params, times](SdkBackend& b) {
        b.journal_.Record("callback", "openAd", {params.placement, params.requestId},
                          std::string(ResultName(result)));
        // A second answer comes a frame later, as a faulty SDK would send it.
        b.Answer(callback, result, params, 0.0f, times - 1);
        callback(result, params);
    });
}

void SdkBackend::AnswerClosed(std::function<void()> closed) {
    if (!closed) {
        return;
    }
    Later(0.0f, [closed = std::move(closed)](SdkBackend& b) {
        b.journal_.Record("callback", "showInterstitial", {});
        closed();
    });
}

void SdkBackend::Later(float seconds, std::function<void(SdkBackend&)> call) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) {
        if (warned_.insert("(no world)").second) {
            engine::Log::Warning(
                "SDK: no world is running; timed SDK steps and answers are dropped");
        }
        return;
    }
    // Posted to the world's own scheduler: an answer still waiting dies with its world, and is
    // given by this backend, or by none once a reset has replaced it.
    world->scheduler().Post(
        seconds, [this, alive = std::weak_ptr<const bool>(alive_), call = std::move(call)] {
            if (!alive.expired()) {
                call(*this);
            }
        });
}

// ---------------------------------------------------------------- native ads

void SdkBackend::AddNative(Native native) {
    native.screenWidth = engine::Screen::width();
    native.screenHeight = engine::Screen::height();
    std::erase_if(natives_, [&](const Native& n) {
        return n.placement == native.placement || (n.owner && !engine::detail::Resolve(n.owner));
    });
    natives_.push_back(std::move(native));
}

void SdkBackend::OpenNativeAt(const std::string& name, PixelRect rect) {
    const PlacementConfig* placement = Placement(name);
    if (placement && IsReady(*placement)) {
        AddNative({name, rect, {}, false});
    }
}

std::optional<AnchoredRect> SdkBackend::ResolveRect(engine::RectTransform& rect) {
    if (!Resolver()) {
        engine::Log::Warning(
            "SDK: a native ad asked for a UI rectangle, but no UI layer "
            "resolves rectangles; it is not shown");
        return std::nullopt;
    }
    return Resolver()(rect);
}

void SdkBackend::OpenNativeInRect(const std::string& name, const std::optional<AnchoredRect>& rect,
                                  bool whenReady) {
    const PlacementConfig* placement = Placement(name);
    if (placement && rect && (whenReady || IsReady(*placement))) {
        AddNative({name, rect->rect, rect->owner, whenReady});
    }
}

// ---------------------------------------------------------------- mediation

void SdkBackend::ShowMediationBanner(BannerPosition position, BannerType type) {
    std::erase_if(banners_, [](const BannerView& b) { return b.placement == kMediationBanner; });
    banners_.push_back({kMediationBanner, position, type});
}

void SdkBackend::ShowMediationInterstitial(std::function<void()> closed) {
    const AdParams params{config_.mediationInterstitial, nextRequestId_++};
    if (const PlacementConfig* placement = Placement(config_.mediationInterstitial)) {
        ShowInterstitial(*placement, params, {}, std::move(closed));
    } else {
        AnswerClosed(std::move(closed));
    }
}

// ---------------------------------------------------------------- tools, pages, store

void SdkBackend::ShowToast(const std::string& text) {
    std::erase_if(toasts_, [](const Timed& t) { return t.until <= Now(); });
    toasts_.push_back({text, Now() + config_.toastSeconds});
}

void SdkBackend::OpenPage(WebPage page) {
    std::erase_if(pages_, [&](const Page& p) { return p.page == page || p.until <= Now(); });
    pages_.push_back({page, config_.pageSeconds > 0.0f ? Now() + config_.pageSeconds : kForever});
}

void SdkBackend::ClosePage(WebPage page) {
    std::erase_if(pages_, [&](const Page& p) { return p.page == page; });
}

void SdkBackend::OpenExitDialog() {
    if (!config_.exitDialog) {
        engine::Log::Warning("SDK: this store has no exit dialog; openExitGame shows nothing");
        return;
    }
    exitDialogOpen_ = true;
    const int id = ++exitDialogId_;
    if (config_.exitDialogPolicy == ExitDialogPolicy::Wait) {
        return;
    }
    const bool quit = config_.exitDialogPolicy == ExitDialogPolicy::Quit;
    Later(config_.exitDialogSeconds, [id, quit](SdkBackend& b) {
        if (b.exitDialogOpen_ && b.exitDialogId_ == id) {
            b.AnswerExitDialog(quit);
        }
    });
}

void SdkBackend::AnswerExitDialog(bool quit) {
    if (!exitDialogOpen_) {
        return;
    }
    exitDialogOpen_ = false;
    if (quit) {
        QuitGame();
    }
}

void SdkBackend::QuitGame() {
    if (engine::World::CurrentOrNull()) {
        engine::Application::Quit();
    } else {
        engine::Log::Warning("SDK: exitApplication with no world running");
    }
}

}  // namespace PublisherSdk
