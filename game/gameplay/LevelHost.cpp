/*
 * Keeps one process-wide handle to the component that runs the level. BecomeCurrent stores it;
 * Lost and ActorsWait read it through Current on each call, so they follow a change of host at
 * once.
 */
#include "game/gameplay/LevelHost.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneRef.h"

namespace {
// Process state; a handle, so the host reads empty once its component is destroyed.
struct CurrentHost {
    engine::Ref<engine::Component> host;
};

engine::Ref<engine::Component>& Host() {
    return engine::ProcessState::Get<CurrentHost>().host;
}
}  // namespace

LevelHost* LevelHost::Current() {
    // The handle holds a Component, so reaching the LevelHost side takes a run-time cast; an empty
    // handle gives nullptr.
    return dynamic_cast<LevelHost*>(Host().get());
}

void LevelHost::BecomeCurrent(engine::Component& self) {
    Host() = self;
}

bool LevelHost::Lost() {
    const LevelHost* level = Current();
    return level && level->losePanel() && level->losePanel()->activeSelf();
}

bool LevelHost::ActorsWait(MissingOnce& missing, const engine::Component& actor) {
    const LevelHost* level = Current();
    // The order matters: || stops at a missing host, before level->menu() would dereference it.
    if (!missing.RequireFound(level, actor, "Update", "GameManager.instance") ||
        !missing.RequireFound(level->menu(), actor, "Update", "GameManager.MainMenu")) {
        return true;
    }
    return level->menu()->activeSelf();
}
