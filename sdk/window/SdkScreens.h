#pragma once
// SdkScreens: draws, over the game, what the simulated SDK has on screen, and turns the
// player's clicks on it into the SDK's answers, as a real SDK's own views would:
//
// - banners: a strip across the bottom (or top) of the picture;
// - the interstitial: full screen, with a close button in the corner;
// - the rewarded video: full screen, a countdown to the reward and a close button that ends it
//   early (and so earns nothing);
// - native ads: cards in their rectangles ("mini_video", the "load_msg" slots, ...);
// - toasts: a short message above the bottom of the picture (they do not catch the pointer);
// - the store's exit dialog, answered with quit or cancel;
// - the privacy policy, user agreement and more-games pages, each with a close button.
//
// Layering, bottom to top: native ads, banners, toasts, the full-screen ad, pages, the exit
// dialog, all under the other overlays (the developer's). A press on any of them (toasts
// aside) is not the game's.
namespace engine {
class RenderSystem;
}

namespace PublisherSdk {

void InstallSdkScreens(engine::RenderSystem& render);

}  // namespace PublisherSdk
