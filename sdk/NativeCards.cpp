/*
 * Keeps the native ad cards and works out where each is drawn. Add replaces and prunes cards;
 * Shown only reads them, so a card whose owner is destroyed is skipped there but stays stored
 * until a later Add or Close removes it.
 */
#include "sdk/NativeCards.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace PublisherSdk {
namespace {

// A rectangle given on a screen of `fromWidth` x `fromHeight` pixels, on the screen as it is now.
PixelRect OnScreenNow(const PixelRect& r, int fromWidth, int fromHeight) {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    // A rectangle {100, 200, 300, 50} given on 1000 x 2000 becomes {200, 100, 600, 25} on 2000 x
    // 1000. A stored size of zero or less cannot be divided by, so the rectangle comes back
    // unchanged.
    if (fromWidth <= 0 || fromHeight <= 0 || (width == fromWidth && height == fromHeight)) {
        return r;
    }
    const double sx = static_cast<double>(width) / fromWidth;
    const double sy = static_cast<double>(height) / fromHeight;
    const auto scaled = [](int v, double s) { return static_cast<int>(std::lround(v * s)); };
    return {scaled(r.x, sx), scaled(r.y, sy), scaled(r.width, sx), scaled(r.height, sy)};
}

bool OwnerGone(engine::Handle owner) {
    // A zero handle means no owner, so such a card never counts as orphaned.
    return owner && !engine::detail::Resolve(owner);
}

}  // namespace

void NativeCards::Add(std::string placement, PixelRect rect, engine::Handle owner, bool whenReady) {
    std::erase_if(cards_,
                  [&](const Card& c) { return c.placement == placement || OwnerGone(c.owner); });
    cards_.push_back({std::move(placement), rect, owner, whenReady, engine::Screen::width(),
                      engine::Screen::height()});
}

void NativeCards::Close(std::string_view placement) {
    std::erase_if(cards_, [&](const Card& c) { return c.placement == placement; });
}

std::vector<NativeAdView> NativeCards::Shown(
    const std::function<bool(std::string_view)>& filled,
    const std::function<std::optional<PixelRect>(engine::Handle)>& placeOf) const {
    std::vector<NativeAdView> shown;
    for (const Card& card : cards_) {
        if (!OwnerGone(card.owner) && filled(card.placement)) {
            // An owner with no known rectangle falls back to the card's stored one, scaled.
            const std::optional<PixelRect> now = card.owner ? placeOf(card.owner) : std::nullopt;
            shown.push_back({card.placement, now.value_or(OnScreenNow(card.rect, card.screenWidth,
                                                                      card.screenHeight))});
        }
    }
    return shown;
}

}  // namespace PublisherSdk
