/*
 * Awake captures the rotation once; LateUpdate writes it back after the frame's Update calls.
 */
#include "game/gameplay/urmareste.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void urmareste::Awake() {
    rotation = transform().rotation();
}

void urmareste::LateUpdate() {
    transform().SetRotation(rotation);
}

void Registerurmareste(engine::TypeRegistry& registry) {
    registry.Register<urmareste>("urmareste");
}
