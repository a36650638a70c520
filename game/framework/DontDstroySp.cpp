/*
 * Marks the owning object as persistent from Awake and registers the component type by name.
 */
#include "game/framework/DontDstroySp.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

void DontDstroySp::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void RegisterDontDstroySp(engine::TypeRegistry& registry) {
    registry.Register<DontDstroySp>("DontDstroySp");
}
