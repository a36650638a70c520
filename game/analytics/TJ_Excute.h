#pragma once
// qor::TJ_Excute: the game's named milestone events. Each milestone has its own attribute map,
// created empty on first request; game code may set attributes before a send. After every send
// the milestone's values are reset to "0" (the keys stay), so an attribute is reported once and
// reads "0" until set again. Milestones are sent again on every call.
#include <optional>
#include <string>

#include "game/analytics/AttributeMap.h"

namespace qor {

class TJ_Excute {
  public:
    // The milestone maps: the getter creates an empty map on first request; the setter replaces
    // it (none: the next read gives a new empty map).
    static AttributeMap& Self_InGame();
    static void Self_InGame(std::optional<AttributeMap> map);
    static AttributeMap& SelfStart();
    static void SelfStart(std::optional<AttributeMap> map);
    static AttributeMap& SelfShop();
    static void SelfShop(std::optional<AttributeMap> map);
    static AttributeMap& AppLoadingShow();
    static void AppLoadingShow(std::optional<AttributeMap> map);
    static AttributeMap& AppHomeShow();
    static void AppHomeShow(std::optional<AttributeMap> map);
    static AttributeMap& Distlottery();
    static void Distlottery(std::optional<AttributeMap> map);
    static AttributeMap& DistcommonGift();
    static void DistcommonGift(std::optional<AttributeMap> map);
    static AttributeMap& DistepicGift();
    static void DistepicGift(std::optional<AttributeMap> map);

    // Send the milestone through GameTJ's map form, then reset its map.
    static void TJ_self_InGame();  // "self_InGame"
    static void TJ_self_Start();   // "self_Start"
    static void TJ_self_Shop();    // "self_Shop"
    static void TJ_lottery();      // "lottery"
    static void TJ_commonGift();   // "commonGift"
    static void TJ_epicGift();     // "epicGift"
    // Send the bare event straight to the SDK (no attributes, no log line), then reset the map.
    static void TJ_app_loading_show();  // "app_loading_show"
    static void TJ_app_home_show();     // "app_home_show"

    // Set every value of the milestone's map to "0", logging "pair.Key===" + key +
    // "==========pair.Value===0" per key straight to the engine log.
    static void ResetTJ_self_InGame();
    static void ResetTJ_self_Start();
    static void ResetTJ_self_Shop();
    static void ResetTJ_app_loading_show();
    static void ResetTJ_app_home_show();
    static void ResetTJ_lottery();
    static void ResetTJ_commonGift();
    static void ResetTJ_epicGift();

    // Sends "shop" with the single attribute skinId = value; nothing is kept.
    static void TJ_shop_skinId(const std::string& value);
    // GameTJ's label form, with its line written straight to the engine log (not silenced by
    // DDebug's switch).
    static void CustomEvent(const std::string& eventId, const std::string& label);
};

}  // namespace qor
