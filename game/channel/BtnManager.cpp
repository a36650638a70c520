/*
 * Passes two button clicks on to the publisher SDK and keeps no state of its own; the registration
 * exposes both handlers under the string names that a scene can bind.
 */
#include "game/channel/BtnManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "sdk/PublisherSdk.h"

namespace qor {

void BtnManager::BtnPrivacy() {
    PublisherSdk::SdkCore::openPrivacyPolicy();
}

void BtnManager::OnClickGengDuoJingCai() {
    engine::Log::Info("更多精彩");
    PublisherSdk::SdkPay::openMoreGames();
}

void RegisterBtnManager(engine::TypeRegistry& registry) {
    registry.Register<BtnManager>("BtnManager")
        .Method("BtnPrivacy", &BtnManager::BtnPrivacy)
        .Method("OnClickGengDuoJingCai", &BtnManager::OnClickGengDuoJingCai);
}

}  // namespace qor
