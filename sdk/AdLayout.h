#pragma once
// AdLayout: where the SDK's ad views sit on the screen, in screen pixels (origin bottom left).
// Banners span the screen's width at their edge, inside the safe insets (a phone's home
// indicator or cut-out never hides one); a native ad is drawn as a card over the part of its
// rectangle that no banner covers, and not at all when less than a card is left. The window
// draws them there (sdk/window/SdkScreens); the game's layout tests keep its buttons clear of
// them.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {

// One point of the 540 x 960 default picture fitted into the screen, in pixels: ads have a
// phone's size on any screen, not one stretched to a landscape screen's width.
float AdUnit();

// The banner at its edge (the standard 320 x 50 shape across the default picture's width).
engine::Rect BannerRect(BannerPosition position);
// The card a native ad's rectangle shows with these banners up (cut to the screen's height),
// or nothing.
std::optional<engine::Rect> NativeCardRect(const PixelRect& rect,
                                           const std::vector<BannerView>& banners);

// An ad view on the screen: its placement and where it is.
struct AdOnScreen {
    std::string placement;
    engine::Rect rect;
};
// Every banner and native card on the screen now, banners last. The full-screen ad is not one:
// while it is up it covers the whole game.
std::vector<AdOnScreen> AdsOnScreen(const SdkBackend& sdk);

}  // namespace PublisherSdk
