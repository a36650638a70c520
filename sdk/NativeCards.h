#pragma once
// NativeCards: the native ad cards the SDK lays over the game's UI. A card tied to an object
// stays over that object's rectangle as it is laid out now (a turned phone moves the widget
// and the card with it) and goes with the object; a card given in pixels keeps its rectangle
// with the screen size it was given on and is shown scaled to the screen as it is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/SdkViews.h"

namespace PublisherSdk {

class NativeCards {
  public:
    // Lays the placement's card over `rect` of the screen as it is now, in place of the card
    // it had, and drops the cards whose object is gone.
    void Add(std::string placement, PixelRect rect, engine::Handle owner, bool whenReady);
    void Close(std::string_view placement);
    // On screen now: the cards whose placement `filled` says is filled and whose object lives,
    // each tied one where `placeOf` says its object's rectangle is now (when it says).
    std::vector<NativeAdView> Shown(
        const std::function<bool(std::string_view)>& filled,
        const std::function<std::optional<PixelRect>(engine::Handle)>& placeOf) const;

  private:
    struct Card {
        std::string placement;
        PixelRect rect;
        engine::Handle owner;  // zero: not tied to an object
        bool whenReady;
        // The screen's size when the rectangle was given: the ad keeps its place on the picture
        // when the picture changes size, as the game's UI does.
        int screenWidth = 0;
        int screenHeight = 0;
    };
    std::vector<Card> cards_;
};

}  // namespace PublisherSdk
