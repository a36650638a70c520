/*
 * Logs each click under its handler's name and then asks the publisher SDK to open the matching
 * page. The log line comes before the SDK call, so it records the click whatever the SDK does
 * next.
 */
#include "game/channel/BtnMgr.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/DDebug.h"
#include "sdk/PublisherSdk.h"

namespace qor {

void BtnMgr::OnClickyhxy() {
    DDebug::Log("OnClickyhxy", DDebug::LogLevel::Common, DDebug::LogColor::green);
    PublisherSdk::SdkCore::openUserAgreementWeb();
}

void BtnMgr::OnClickyszc() {
    DDebug::Log("OnClickyszc", DDebug::LogLevel::Common, DDebug::LogColor::green);
    PublisherSdk::SdkCore::openPrivacyPolicy();
}

void RegisterBtnMgr(engine::TypeRegistry& registry) {
    registry.Register<BtnMgr>("BtnMgr")
        .Method("OnClickyhxy", &BtnMgr::OnClickyhxy)
        .Method("OnClickyszc", &BtnMgr::OnClickyszc);
}

}  // namespace qor
