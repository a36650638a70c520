/*
 * Routes each request to the part that keeps that kind of view and posts the answer for a later
 * frame. A request looks up its placement, tests its fill through IsReady, journals what comes on
 * screen and then changes the view. Timed steps and answers all go through Later, which ties them
 * to the current world and to this backend. The view getters compute their result at each call
 * from the stored state and the clock, so an ad asked for early appears once IsReady turns true,
 * with no further step.
 */
#include "sdk/SdkBackend.h"

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace PublisherSdk {
namespace {

// The UI rectangle's pixels at the moment of the call, held with its object's handle so that a
// destroyed object drops its native ad.
std::optional<AnchoredRect> ScreenRectOfWidget(engine::RectTransform& rect) {
    const engine::Rect r = rect.screenRect();
    // The casts cut the fraction off towards zero: 10.9 becomes 10.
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

struct Holder {
    std::unique_ptr<SdkBackend> backend = std::make_unique<SdkBackend>();
};

}  // namespace

float Remaining(double until, double now) {
    // With an end at 12.5 and the clock at 10 this gives 2.5; at 13 the end has passed and it
    // gives 0, never a negative time.
    return until == kForever ? std::numeric_limits<float>::infinity()
                             : static_cast<float>(std::max(0.0, until - now));
}

SdkBackend& SdkBackend::Instance() {
    return *engine::ProcessState::Get<Holder>().backend;
}

void SdkBackend::CoverTheGameUnderFullscreenAds() {
    // Both functions look up Instance() at each call instead of capturing a backend, since a reset
    // would leave a captured one dangling.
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
    // Reload times and overrides belong to the old settings and go with them. Views, the journal,
    // request ids and the names already warned about stay.
    readyAt_.clear();
    forcedReady_.clear();
    fullscreen_.SetNextVideoEnding(std::nullopt);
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
    return banners_.Shown([this](std::string_view placement) { return IsReady(placement); });
}

std::optional<FullscreenView> SdkBackend::fullscreen() const {
    return fullscreen_.view(Now());
}

std::vector<NativeAdView> SdkBackend::nativeAds() const {
    // A card laid over a widget stays over it as the UI lays it out now.
    const auto placeOf = [](engine::Handle owner) -> std::optional<PixelRect> {
        // A destroyed owner, or one that is not a GameObject, leaves object null. That, a missing
        // RectTransform or an empty resolver all end in nullopt, and the card then uses its stored
        // rectangle.
        auto* object = dynamic_cast<engine::GameObject*>(engine::detail::Resolve(owner));
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        const std::optional<AnchoredRect> now =
            rect && Resolver() ? Resolver()(*rect) : std::nullopt;
        return now ? std::optional<PixelRect>(now->rect) : std::nullopt;
    };
    return natives_.Shown([this](std::string_view placement) { return IsReady(placement); },
                          placeOf);
}

std::vector<ToastView> SdkBackend::toasts() const {
    return notices_.toasts(Now());
}

std::vector<PageView> SdkBackend::pages() const {
    return pages_.Shown(Now());
}

// ---------------------------------------------------------------- readiness

const PlacementConfig* SdkBackend::Placement(const std::string& name) {
    const PlacementConfig* placement = config_.Find(name);
    // insert reports true only for a new name, so a game asking every frame for an unknown
    // placement logs one warning.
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
    // A forced state is tested first and so overrides every ready mode, Never included.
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
            // Until its first Reload a placement has no entry and fills when the clock itself
            // reaches the delay: with a delay of 5 it is ready from 5 on. A Reload at 20 stores
            // 25, and it is not ready again before then.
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
    // The id is taken before the lookup, so a request for an unknown placement uses one up too.
    const AdParams params{name, nextRequestId_++};
    const PlacementConfig* placement = Placement(name);
    if (!placement) {
        Answer(std::move(callback), AdResult::NotReady, params, 0.0f, 1);
        return params.requestId;
    }
    switch (placement->kind) {
        case PlacementKind::Banner:
            // Tested before Show: afterwards the new banner could itself count as on screen, and
            // its showing would go unjournaled. The native case below keeps the same order.
            if (!OnScreen(name)) {
                JournalShownWhenFilled(*placement);
            }
            banners_.Show({name, placement->position, BannerType::Banner});
            break;
        case PlacementKind::Native:
            if (!OnScreen(name)) {
                JournalShownWhenFilled(*placement);
            }
            // Opened without a rectangle: the bottom quarter of the screen.
            natives_.Add(name, {0, 0, engine::Screen::width(), engine::Screen::height() / 4}, {},
                         true);
            break;
        case PlacementKind::Interstitial:
            // The full-screen kinds hand their callback to FullscreenAds and return here, so the
            // shared answer below is not sent for them as well.
            fullscreen_.ShowInterstitial(*this, *placement, params, std::move(callback), {});
            return params.requestId;
        case PlacementKind::RewardedVideo:
            fullscreen_.ShowVideo(*this, *placement, params, std::move(callback));
            return params.requestId;
    }
    // Banners and native ads show as soon as they are filled; the answer says whether that is now.
    Answer(std::move(callback), IsReady(*placement) ? AdResult::Success : AdResult::NotReady,
           params, 0.0f, 1);
    return params.requestId;
}

void SdkBackend::CloseAd(const std::string& name) {
    // The placement's kind is not looked up; each part is asked to close whatever it holds under
    // the name.
    banners_.Close(name);
    natives_.Close(name);
    fullscreen_.CloseIfShowing(*this, name);
}

void SdkBackend::BackKey() {
    if (keysEnabled_) {
        CloseFullscreen();
    }
}

void SdkBackend::CloseFullscreen() {
    fullscreen_.Close(*this);
}

// Posts one answer, which posts the next. With a delay of 1.5 and times 2, the first comes after
// 1.5 seconds and posts a second with no delay and times 1; that one calls Answer with times 0,
// which ends the chain. An empty callback posts and journals nothing.
void SdkBackend::Answer(AdCallback callback, AdResult result, AdParams params, float delay,
                        int times) {
    if (!callback || times <= 0) {
        return;
    }
    Later(delay, [callback = std::move(callback), result, params, times](SdkBackend& b) {
        // Recorded before the callback runs, so the journal entries of calls the game makes inside
        // it come after this one.
        b.journal_.Record("callback", "openAd", {params.placement, params.requestId},
                          engine::EnumText(result));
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
        // The key shares warned_ with the placement names, so this is logged once per backend
        // however many steps are dropped.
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
            // The raw this may point to a destroyed backend by now. The weak pointer is tested
            // before this is used, since alive_ goes with its backend.
            if (!alive.expired()) {
                call(*this);
            }
        });
}

// ---------------------------------------------------------------- what the player saw

bool SdkBackend::OnScreen(std::string_view placement) const {
    const auto named = [placement](const auto& view) { return view.placement == placement; };
    // Both lists hold views as shown now, so a native card still waiting for its fill does not
    // count.
    return std::ranges::any_of(banners(), named) || std::ranges::any_of(nativeAds(), named);
}

void SdkBackend::JournalShown(std::string_view placement, PlacementKind kind) {
    journal_.Record(std::string(SdkJournal::kShown), engine::EnumText(kind),
                    {std::string(placement)});
}

void SdkBackend::JournalShownWhenFilled(const PlacementConfig& placement) {
    if (IsReady(placement)) {
        JournalShown(placement.name, placement.kind);
        return;
    }
    if (placement.ready != ReadyMode::AfterDelay) {
        return;  // never filled
    }
    const auto it = readyAt_.find(placement.name);
    const double filled = it == readyAt_.end() ? placement.fillDelay : it->second;
    // With the fill due at 25 and the clock at 20, the check runs 5 seconds from now.
    Later(static_cast<float>(filled - Now()),
          [name = placement.name, kind = placement.kind](SdkBackend& b) {
              // The ad may have been closed while it waited, so its presence is tested again.
              if (b.OnScreen(name)) {
                  b.JournalShown(name, kind);
              }
          });
}

// ---------------------------------------------------------------- native ads

void SdkBackend::OpenNativeAt(const std::string& name, PixelRect rect) {
    const PlacementConfig* placement = Placement(name);
    // An unfilled placement leaves no card behind, so a later fill does not bring one up.
    if (placement && IsReady(*placement)) {
        if (!OnScreen(name)) {
            JournalShown(name, placement->kind);
        }
        natives_.Add(name, rect, {}, false);
    }
}

std::optional<AnchoredRect> SdkBackend::ResolveRect(engine::RectTransform& rect) {
    // The default resolver is in place from the start, so this is reached only after
    // SetRectResolver was given an empty function.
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
    // The lookup comes first, so an unknown name is warned about even without a rectangle. With
    // whenReady an unfilled placement still gets its card, which Shown holds back until the fill.
    if (placement && rect && (whenReady || IsReady(*placement))) {
        if (!OnScreen(name)) {
            JournalShownWhenFilled(*placement);
        }
        natives_.Add(name, rect->rect, rect->owner, whenReady);
    }
}

// ---------------------------------------------------------------- mediation

void SdkBackend::ShowMediationBanner(BannerPosition position, BannerType type) {
    if (!OnScreen(Banners::kMediation)) {
        // Journaled at once: this banner goes by a fixed name, and no placement settings are
        // looked up for it here.
        JournalShown(Banners::kMediation, PlacementKind::Banner);
    }
    banners_.Show({Banners::kMediation, position, type});
}

void SdkBackend::ShowMediationInterstitial(std::function<void()> closed) {
    const AdParams params{config_.mediationInterstitial, nextRequestId_++};
    if (const PlacementConfig* placement = Placement(config_.mediationInterstitial)) {
        fullscreen_.ShowInterstitial(*this, *placement, params, {}, std::move(closed));
    } else {
        // With no such placement nothing will show, yet the caller still gets its closed call in a
        // later frame.
        AnswerClosed(std::move(closed));
    }
}

// ---------------------------------------------------------------- tools, pages, store

void SdkBackend::ShowToast(const std::string& text) {
    notices_.ShowToast(text, Now() + config_.toastSeconds, Now());
}

void SdkBackend::OpenPage(WebPage page) {
    // A page time of zero or less keeps the page until ClosePage.
    pages_.Open(page, config_.pageSeconds > 0.0f ? Now() + config_.pageSeconds : kForever, Now());
}

void SdkBackend::ClosePage(WebPage page) {
    pages_.Close(page);
}

void SdkBackend::OpenExitDialog() {
    if (!config_.exitDialog) {
        engine::Log::Warning("SDK: this store has no exit dialog; openExitGame shows nothing");
        return;
    }
    const int opening = notices_.OpenDialog();
    if (config_.exitDialogPolicy == ExitDialogPolicy::Wait) {
        return;
    }
    const bool quit = config_.exitDialogPolicy == ExitDialogPolicy::Quit;
    // The number is captured so that an old timer cannot answer a newer dialog. If opening 1 is
    // answered and the dialog opens again as 2, the timer of 1 finds IsOpen(1) false and does
    // nothing.
    Later(config_.exitDialogSeconds, [opening, quit](SdkBackend& b) {
        if (b.notices_.IsOpen(opening)) {
            b.AnswerExitDialog(quit);
        }
    });
}

void SdkBackend::AnswerExitDialog(bool quit) {
    // CloseDialog stands first so that the dialog closes even when quit is false. It returns false
    // when none is open, so a repeated answer cannot end the game.
    if (notices_.CloseDialog() && quit) {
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
