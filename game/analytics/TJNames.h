/*
 * Holds the analytics names as ready-made std::string constants, so that code can share one
 * spelling of a key. Being static inline members, they have a single definition across all files
 * that include the header. Their construction may run after another file's static initializers, so
 * such initializers must not read them.
 */
#pragma once
// qor::TJNames: reserved names of analytics events and attributes; each value equals its name.
// "shop" (an event id) and "skinId" (an attribute) are sent by the shop skin event.
#include <string>

namespace qor {

struct TJNames {
    static inline const std::string level = "level";
    static inline const std::string refresh = "refresh";
    static inline const std::string star = "star";
    static inline const std::string skin = "skin";
    // TJ_Excute::TJ_shop_skinId writes this key as its own literal; changing the value here does
    // not change the attribute sent there.
    static inline const std::string skinId = "skinId";
    static inline const std::string start = "start";
    static inline const std::string result = "result";
    static inline const std::string skip = "skip";
    static inline const std::string tips = "tips";
    static inline const std::string specil = "specil";
    static inline const std::string bonus = "bonus";
    static inline const std::string arm = "arm";
    static inline const std::string isFinal = "isFinal";
    static inline const std::string threebouns = "threebouns";
    static inline const std::string mystery = "mystery";
    static inline const std::string isBuy = "isBuy";
    static inline const std::string pageShow = "pageShow";
    static inline const std::string isTry = "isTry";
    // Also repeated as a literal in TJ_Excute::TJ_shop_skinId, so the two must be edited together.
    static inline const std::string shop = "shop";
    // TJ_Excute::TJ_lottery likewise sends its event id from a literal of its own.
    static inline const std::string lottery = "lottery";
    static inline const std::string gift = "gift";
    static inline const std::string closeShop = "closeShop";
    static inline const std::string closeLottery = "closeLottery";
    static inline const std::string closeGift = "closeGift";
    static inline const std::string free = "free";
    static inline const std::string mustWinning = "mustWinning";
    static inline const std::string draw = "draw";
    static inline const std::string item = "item";
    static inline const std::string count = "count";
    static inline const std::string time = "time";
    static inline const std::string day = "day";
};

}  // namespace qor
