/*
 * Binds the static _Instance as a reference to the session's objSp, so each ObjSp that awakes
 * replaces the one held there.
 */
#include "game/framework/ObjSp.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/FrameworkSession.h"

engine::Ref<ObjSp>& ObjSp::_Instance = engine::ProcessState::Get<qor::FrameworkSession>().objSp;

void ObjSp::Awake() {
    _Instance = this;
}

void RegisterObjSp(engine::TypeRegistry& registry) {
    registry.Register<ObjSp>("ObjSp")
        .Field("failPanel", &ObjSp::failPanel)
        .Field("winPanel", &ObjSp::winPanel);
}
