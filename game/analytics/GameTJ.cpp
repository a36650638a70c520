/*
 * Forwards rewarded-video, custom and level events to SdkStats. The video events first translate
 * the placement through a fixed label table, while custom and level events also write a developer
 * log line before sending. The current level name is shared state: Level_Enter sets it, and
 * Level_Fail and Level_Succ report whatever it holds.
 */
#include "game/analytics/GameTJ.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "game/analytics/AnalyticsSession.h"
#include "game/framework/DDebug.h"
#include "sdk/PublisherSdk.h"

namespace qor {
namespace {

using PublisherSdk::SdkStats;

void Say(const std::string& text) {
    DDebug::Log(text, DDebug::LogLevel::Common, DDebug::LogColor::green);
}

// Each name maps to itself, so the table works as a list of the placements that get a label.
AttributeMap VideoLabels() {
    AttributeMap labels;
    for (const char* name : {"double_mfzs", "level_win_mfzs", "shop_mfzs", "pass_mfzs", "box_mfzs",
                             "gift_mfzs", "mission_mfzs", "fast_mfzs", "gold_mfzs"}) {
        labels[name] = name;
    }
    return labels;
}

}  // namespace

const AttributeMap GameTJ::videoAdEvents = VideoLabels();
std::optional<std::string>& GameTJ::currLevelName =
    engine::ProcessState::Get<AnalyticsSession>().currLevelName;

// A placement outside the table gives the empty text: "box_mfzs" returns "box_mfzs", but "dj_mfzs"
// returns "". The video events are still sent then, with that empty label.
std::string GameTJ::videoAdEventId(const std::string& adName) {
    const std::string* label = videoAdEvents.Find(adName);
    return label ? *label : std::string();
}

void GameTJ::VideoAD_Show(const std::string& adName) {
    SdkStats::customEvent("onVideoShow", videoAdEventId(adName));
}

void GameTJ::VideoAD_Play(const std::string& adName) {
    SdkStats::customEvent("onVideoPlay", videoAdEventId(adName));
}

// A completed video sends two events, a failed one only "onVideoFinish", so that event counts both
// outcomes.
void GameTJ::VideoAD_Success(const std::string& adName) {
    const std::string id = videoAdEventId(adName);
    SdkStats::customEvent("onVideoCompleted", id);
    SdkStats::customEvent("onVideoFinish", id);
}

void GameTJ::VideoAD_Fail(const std::string& adName) {
    SdkStats::customEvent("onVideoFinish", videoAdEventId(adName));
}

void GameTJ::CustomEvent(const std::string& eventId, const std::string& label) {
    Say("TJManager: 打点" + eventId + " <<<<<<<< " + label);
    // An empty label selects the overload without one instead of sending an empty text.
    if (label.empty()) {
        SdkStats::customEvent(eventId);
    } else {
        SdkStats::customEvent(eventId, label);
    }
}

// A null map sends nothing at all, whereas an empty map still sends the event, just without
// attribute lines in the log.
void GameTJ::CustomEvent(const std::string& eventId, const AttributeMap* map) {
    if (!map) {
        return;
    }
    for (const auto& [key, value] : map->entries()) {
        Say("TJKey:" + key + "--------------TJValue:" + value);
    }
    Say("TJManager: 打点" + eventId + " <<<<<<<<-- ");
    SdkStats::customEvent(eventId, map->entries());
}

void GameTJ::setLevelName(std::int32_t id) {
    currLevelName = engine::ToText(id);
}

void GameTJ::Level_Enter(std::int32_t id) {
    // Must run before the lines below, because dereferencing an empty optional is undefined. Id 7
    // is reported as "7".
    setLevelName(id);
    Say("TJManager: 关卡开始" + *currLevelName + " <<<<<<<<-- ");
    SdkStats::startLevel(*currLevelName);
}

void GameTJ::Level_Fail() {
    // Without an earlier Level_Enter or setLevelName the level is the empty text, and the event
    // still goes out. The name is not cleared afterwards, so a later call reports the same level.
    const std::string level = currLevelName.value_or("");
    Say("TJManager: 关卡失败" + level + " <<<<<<<<-- ");
    SdkStats::failLevel(level, "");
}

void GameTJ::Level_Succ() {
    const std::string level = currLevelName.value_or("");
    Say("TJManager: 关卡完成" + level + " <<<<<<<<-- ");
    SdkStats::finishLevel(level, "");
}

}  // namespace qor
