/*
 * Shrinks the object on activation and schedules ShowObj by name to restore it.
 */
#include "game/ads/DelayShowBtn.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace qor {

void DelayShowBtn::OnEnable() {
    origScale = glm::vec3(1.0f);
    transform().SetLocalScale(scale);
    // Without this, an object enabled at 0 s and again at 1.5 s with a delay of 2 could pop at 2 s
    // instead of 3.5 s.
    CancelInvoke("ShowObj");
    Invoke("ShowObj", delay);
}

void DelayShowBtn::ShowObj() {
    transform().SetLocalScale(origScale);
}

void RegisterDelayShowBtn(engine::TypeRegistry& registry) {
    registry.Register<DelayShowBtn>("DelayShowBtn")
        .Field("scale", &DelayShowBtn::scale)
        .Field("origScale", &DelayShowBtn::origScale)
        .Field("delay", &DelayShowBtn::delay)
        .Method("ShowObj", &DelayShowBtn::ShowObj);
}

}  // namespace qor
