/*
 * Keeps _Instance on the ObjSp that woke last, clears it on a process reset, and exposes the two
 * panel fields to scene files.
 */
#include "game/framework/ObjSp.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"

engine::Ref<ObjSp> ObjSp::_Instance;

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] { ObjSp::_Instance.reset(); });
    return true;
}();
}  // namespace

void ObjSp::Awake() {
    // Replaces any earlier holder without a check, so the later Awake wins.
    _Instance = this;
}

void RegisterObjSp(engine::TypeRegistry& registry) {
    registry.Register<ObjSp>("ObjSp")
        .Field("failPanel", &ObjSp::failPanel)
        .Field("winPanel", &ObjSp::winPanel);
}
