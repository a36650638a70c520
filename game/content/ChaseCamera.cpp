/*
 * Moves its object with a target's x, holding still without one.
 */
#include "game/content/ChaseCamera.h"

#include "engine/core/GameObject.h"

void ChaseCamera::Follow() {
    if (engine::Transform* t = target.get()) {
        transform().SetPosition({t->position().x + offset.x, offset.y, offset.z});
    }
}
