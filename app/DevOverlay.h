#pragma once
// DevOverlay: the developer overlay, shown and hidden with F1 in the window. One window of tabs
// over the game:
// - Frame: frame rate, mean and worst frame time of the last two seconds, and their graph;
// - SDK: every SDK call as it happens (the journal), scrolling with the newest at the bottom;
// - Analytics: the analytics events among them;
// - Ads: the placements of the ads on screen (the player sees only their creatives), each
//   placement, whether it is ready, switches to force it ready or not ready, and how the next
//   rewarded video ends;
// - Prefs: the preference entries (read only);
// - Game: the scene, the level the game will resume, the level's play state and open panels.
// It lives above the engine, the SDK and the game, which know nothing of it; headless runs
// never install it.
namespace engine {
class RenderSystem;
}

void InstallDevOverlay(engine::RenderSystem& render);
