#pragma once
// qor::GameTJ: the game's analytics events on the SDK's statistics facet. Every event is fire
// and forget; most write a developer line through DDebug before the event goes out.
#include <cstdint>
#include <optional>
#include <string>

#include "game/analytics/AttributeMap.h"

namespace qor {

class GameTJ {
  public:
    // Rewarded-video placements that have their own analytics label (each its own name).
    static const AttributeMap videoAdEvents;
    // The level of the last Level_Enter, in decimal; absent before the first.
    static std::optional<std::string>& currLevelName;  // in qor::AnalyticsSession

    // The placement's label, or the empty text for a placement without one.
    static std::string videoAdEventId(const std::string& adName);

    // Rewarded-video events, always with the placement's label (even an empty one), no log line.
    static void VideoAD_Show(const std::string& adName);     // "onVideoShow"
    static void VideoAD_Play(const std::string& adName);     // "onVideoPlay"
    static void VideoAD_Success(const std::string& adName);  // "onVideoCompleted", "onVideoFinish"
    static void VideoAD_Fail(const std::string& adName);     // "onVideoFinish"

    // Logs "TJManager: 打点" + eventId + " <<<<<<<< " + label, then sends the event, with the
    // label unless it is empty.
    static void CustomEvent(const std::string& eventId, const std::string& label);
    // Logs "TJKey:" + key + "--------------TJValue:" + value per attribute in order, then
    // "TJManager: 打点" + eventId + " <<<<<<<<-- ", then sends the event with the attributes.
    // No map: nothing at all.
    static void CustomEvent(const std::string& eventId, const AttributeMap* map);

    static void setLevelName(std::int32_t id);
    // Level start, failure and completion, reported under currLevelName.
    static void Level_Enter(std::int32_t id);
    static void Level_Fail();
    static void Level_Succ();
};

}  // namespace qor
