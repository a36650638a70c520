/*
 * Shows its object on one store channel only and, when the object's name marks it as the
 * more-games button, binds the click. OnEnable settles visibility at each activation, and Start
 * leads to the binding.
 */
#include "game/channel/BindOppoComp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/channel/Channel.h"
#include "game/channel/ObjectNameMatch.h"
#include "sdk/PublisherSdk.h"

void BindOppoComp::OnEnable() {
    gameObject().SetActive(qor::Channel::GetChannel() == Enum_Channel::Oppo);
}

void BindOppoComp::Start() {
    CheckMoreGameBtn();
}

void BindOppoComp::CheckMoreGameBtn() {
    // An object with another name can carry this component for its channel check alone; it leaves
    // here with no listener and no error.
    if (!MatchObjectName(gameObject(), "moregame")) {
        return;
    }
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error(Describe() + ": the more-games button has no Button to bind");
        return;
    }
    button->onClick.AddListener({this, &BindOppoComp::OnClickMoreGame});
}

void BindOppoComp::OnClickMoreGame() {
    engine::Log::Info("更多精彩");
    PublisherSdk::SdkPay::openMoreGames();
}

void RegisterBindOppoComp(engine::TypeRegistry& registry) {
    registry.Register<BindOppoComp>("BindOppoComp")
        .Method("CheckMoreGameBtn", &BindOppoComp::CheckMoreGameBtn)
        .Method("OnClickMoreGame", &BindOppoComp::OnClickMoreGame);
}
