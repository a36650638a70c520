#pragma once
// qor::AdsSession: the ad framework's selectors for one run of the game, owned by
// engine::ProcessState (ResetAll gives fresh ones); qor::DataMgr's static names refer into it.
#include "game/ads/ADYuansCompName.h"
#include "game/ads/ADYuansSize.h"
#include "game/ads/PlaceName.h"

namespace qor {

struct AdsSession {
    PlaceName placeName = PlaceName::Null;
    ADYuansSize aDYuansSize = ADYuansSize::Null;
    ADYuansCompName aDYuansCompName = ADYuansCompName::Null;
    PlaceName placenameInHintBtn = PlaceName::Ingame;
};

}  // namespace qor
