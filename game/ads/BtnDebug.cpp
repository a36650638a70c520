/*
 * Decides once, in Awake, whether the debug buttons stay visible, and lets them switch the static
 * flag isVideoCBTrue, which keeps the last choice because nothing here resets it.
 */
#include "game/ads/BtnDebug.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/DataMgr_qor.h"

void BtnDebug::Awake() {
    gameObject().SetActive(qor::DataMgr_qor::isDebugVer);
}

void BtnDebug::VideoTrue() {
    qor::DataMgr_qor::isVideoCBTrue = true;
}

void BtnDebug::VideoFalse() {
    qor::DataMgr_qor::isVideoCBTrue = false;
}

void RegisterBtnDebug(engine::TypeRegistry& registry) {
    registry.Register<BtnDebug>("BtnDebug")
        .Method("VideoTrue", &BtnDebug::VideoTrue)
        .Method("VideoFalse", &BtnDebug::VideoFalse);
}
