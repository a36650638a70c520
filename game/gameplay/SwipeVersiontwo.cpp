/*
 * Passes the object's position through the shared ground drag each frame and stores the result, if
 * there is one. The press offset and drag flag live in this component because GroundDrag only
 * refers to them.
 */
#include "game/gameplay/SwipeVersiontwo.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/GroundDrag.h"

void SwipeVersiontwo::Update() {
    engine::Log::Info("HandleInput");
    HandleInput();
}

void SwipeVersiontwo::HandleInput() {
    if (!missing_.RequireSet(*this, mainCamera)) {
        return;
    }
    GroundDrag drag{playerOffset, isTurning};
    // A gap of 10 shrinks to 8, then 6.4; the share is per frame, so a higher frame rate closes it
    // sooner.
    if (const auto position =
            drag.Follow(*mainCamera, groundLayer, transform().position(), kFollow)) {
        transform().SetPosition(*position);
    }
}

void RegisterSwipeVersiontwo(engine::TypeRegistry& registry) {
    registry.Register<SwipeVersiontwo>("SwipeVersiontwo")
        .Field("mainCamera", &SwipeVersiontwo::mainCamera)
        .Field("groundLayer", &SwipeVersiontwo::groundLayer)
        .Field("playerOffset", &SwipeVersiontwo::playerOffset)
        .Field("isTurning", &SwipeVersiontwo::isTurning);
}
