/*
 * Each time the component is enabled, writes its object's name to the developer log in green, then
 * has MyAD close the mini video; it keeps no state.
 */
#include "game/ads/OnlyCloseLoadmsg.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/framework/DDebug.h"

void OnlyCloseLoadmsg::OnEnable() {
    DDebug::Log("OnlyCloseLoadmsgOnEnable name" + gameObject().name(), DDebug::LogLevel::Common,
                DDebug::LogColor::green);
    qor::MyAD::CloseAd(qor::AdNames::mini_video);
}

void RegisterOnlyCloseLoadmsg(engine::TypeRegistry& registry) {
    registry.Register<OnlyCloseLoadmsg>("OnlyCloseLoadmsg");
}
