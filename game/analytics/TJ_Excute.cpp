/*
 * Keeps eight attribute maps in process state and sends them as named analytics events. Game code
 * fills a map through its getter or replaces it through the setter of the same name; a send call
 * then hands the map to GameTJ and sets its values back to "0". The loading and home events go
 * straight to the SDK without their maps, though those maps are reset as well. The shop event and
 * the label form touch no stored map.
 */
#include "game/analytics/TJ_Excute.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/analytics/GameTJ.h"
#include "sdk/PublisherSdk.h"

namespace qor {
namespace {

// One milestone's attribute map, absent until first requested.
struct Milestone {
    std::optional<AttributeMap> map;

    AttributeMap& Get() {
        // The map is absent before the first request and again after a setter received none; both
        // cases end here with a new empty map.
        if (!map) {
            map.emplace();
        }
        return *map;
    }
    void Reset() {
        AttributeMap& attributes = Get();
        for (const std::string& key : attributes.Keys()) {
            // A reference into the map, so the assignment below changes the stored value and the
            // log line reads back "0".
            std::string& value = attributes[key];
            value = std::string("0");  // GCC 12 warns falsely on assigning the literal itself
            engine::Log::Info("pair.Key===" + key + "==========pair.Value===" + value);
        }
    }
};

// The values index Milestones::all, from kSelfInGame = 0 to kEpic = 7.
enum Which { kSelfInGame, kSelfStart, kSelfShop, kAppLoading, kAppHome, kLottery, kCommon, kEpic };

// Process state: ResetAll clears them.
struct Milestones {
    // One slot per Which value. The lookup in M does not check its range, so a new enumerator
    // needs a larger array too.
    std::array<Milestone, 8> all;
};

Milestone& M(Which which) {
    return engine::ProcessState::Get<Milestones>().all[which];
}

// The send must come before the reset, or every value would go out as "0". With level = "3" the
// event carries "3", and a second send without a new value carries "0". Get creates a map that was
// never requested, so GameTJ receives a non-null pointer and the event still goes out, without
// attributes.
void SendAndReset(const char* eventId, Which which) {
    GameTJ::CustomEvent(eventId, &M(which).Get());
    M(which).Reset();
}

}  // namespace

AttributeMap& TJ_Excute::Self_InGame() {
    return M(kSelfInGame).Get();
}
// Passing none destroys the stored map, so a reference obtained earlier from the getter must not
// be used afterwards.
void TJ_Excute::Self_InGame(std::optional<AttributeMap> map) {
    M(kSelfInGame).map = std::move(map);
}
AttributeMap& TJ_Excute::SelfStart() {
    return M(kSelfStart).Get();
}
void TJ_Excute::SelfStart(std::optional<AttributeMap> map) {
    M(kSelfStart).map = std::move(map);
}
AttributeMap& TJ_Excute::SelfShop() {
    return M(kSelfShop).Get();
}
void TJ_Excute::SelfShop(std::optional<AttributeMap> map) {
    M(kSelfShop).map = std::move(map);
}
AttributeMap& TJ_Excute::AppLoadingShow() {
    return M(kAppLoading).Get();
}
void TJ_Excute::AppLoadingShow(std::optional<AttributeMap> map) {
    M(kAppLoading).map = std::move(map);
}
AttributeMap& TJ_Excute::AppHomeShow() {
    return M(kAppHome).Get();
}
void TJ_Excute::AppHomeShow(std::optional<AttributeMap> map) {
    M(kAppHome).map = std::move(map);
}
AttributeMap& TJ_Excute::Distlottery() {
    return M(kLottery).Get();
}
void TJ_Excute::Distlottery(std::optional<AttributeMap> map) {
    M(kLottery).map = std::move(map);
}
AttributeMap& TJ_Excute::DistcommonGift() {
    return M(kCommon).Get();
}
void TJ_Excute::DistcommonGift(std::optional<AttributeMap> map) {
    M(kCommon).map = std::move(map);
}
AttributeMap& TJ_Excute::DistepicGift() {
    return M(kEpic).Get();
}
void TJ_Excute::DistepicGift(std::optional<AttributeMap> map) {
    M(kEpic).map = std::move(map);
}

void TJ_Excute::TJ_self_InGame() {
    SendAndReset("self_InGame", kSelfInGame);
}
void TJ_Excute::TJ_self_Start() {
    SendAndReset("self_Start", kSelfStart);
}
void TJ_Excute::TJ_self_Shop() {
    SendAndReset("self_Shop", kSelfShop);
}
void TJ_Excute::TJ_lottery() {
    SendAndReset("lottery", kLottery);
}
void TJ_Excute::TJ_commonGift() {
    SendAndReset("commonGift", kCommon);
}
void TJ_Excute::TJ_epicGift() {
    SendAndReset("epicGift", kEpic);
}

void TJ_Excute::TJ_app_loading_show() {
    PublisherSdk::SdkStats::customEvent("app_loading_show");
    ResetTJ_app_loading_show();
}

void TJ_Excute::TJ_app_home_show() {
    PublisherSdk::SdkStats::customEvent("app_home_show");
    ResetTJ_app_home_show();
}

void TJ_Excute::ResetTJ_self_InGame() {
    M(kSelfInGame).Reset();
}
void TJ_Excute::ResetTJ_self_Start() {
    M(kSelfStart).Reset();
}
void TJ_Excute::ResetTJ_self_Shop() {
    M(kSelfShop).Reset();
}
void TJ_Excute::ResetTJ_app_loading_show() {
    M(kAppLoading).Reset();
}
void TJ_Excute::ResetTJ_app_home_show() {
    M(kAppHome).Reset();
}
void TJ_Excute::ResetTJ_lottery() {
    M(kLottery).Reset();
}
void TJ_Excute::ResetTJ_commonGift() {
    M(kCommon).Reset();
}
void TJ_Excute::ResetTJ_epicGift() {
    M(kEpic).Reset();
}

void TJ_Excute::TJ_shop_skinId(const std::string& value) {
    // The map lives only for this call, so there is nothing to reset after it.
    const AttributeMap attributes{{"skinId", value}};
    GameTJ::CustomEvent("shop", &attributes);
}

void TJ_Excute::CustomEvent(const std::string& eventId, const std::string& label) {
    engine::Log::Info("TJManager: 打点" + eventId + " <<<<<<<< " + label);
    // The log line is written either way; only the SDK overload differs, so an empty label is left
    // out instead of being sent as empty text.
    if (label.empty()) {
        PublisherSdk::SdkStats::customEvent(eventId);
    } else {
        PublisherSdk::SdkStats::customEvent(eventId, label);
    }
}

}  // namespace qor
