#include "game/content/LayerCollisionRules.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

void LayerCollisionRules::Awake() {
    // The matrix is process-wide: start from "everything collides" so that rules of an earlier
    // scene never leak into this one.
    for (int a = 0; a < engine::Physics::kLayers; ++a) {
        for (int b = a; b < engine::Physics::kLayers; ++b) {
            engine::Physics::IgnoreLayerCollision(a, b, false);
        }
    }
    for (const std::vector<int>& pair : ignore) {
        if (pair.size() != 2) {
            engine::Log::Error("LayerCollisionRules on '" + gameObject().Path() +
                               "': a rule needs two layers, found " + std::to_string(pair.size()));
            continue;
        }
        engine::Physics::IgnoreLayerCollision(pair[0], pair[1]);
    }
}
