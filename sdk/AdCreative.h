#pragma once
// AdCreative: what an ad shows the player: a made-up advertiser's title and line, its name, the
// call to action and the two colours of its art. Each kind of placement draws from its own small
// stock of campaigns (a banner sells an app, a native card reads like content, a rewarded video
// shows a game's trailer), and one placement always gets the same one, so a screen looks the
// same run after run. Placement names are for developers (the overlay), never for the player.
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/SdkConfig.h"

namespace PublisherSdk {

struct AdCreative {
    std::string_view title;       // the product: "果园消消乐"
    std::string_view line;        // what it promises
    std::string_view advertiser;  // who pays for it
    std::string_view action;      // the call to action on its button
    std::uint32_t from;           // the art's gradient, 0xRRGGBB, top left ...
    std::uint32_t to;             // ... to bottom right
};

// The creative the placement shows (kinds as in the SDK's settings; MediationAds' banner and
// interstitial are a banner and an interstitial).
const AdCreative& CreativeFor(PlacementKind kind, std::string_view placement);
// Every text of every creative, so that the window's font can hold their characters.
std::string AllCreativeTexts();

}  // namespace PublisherSdk
