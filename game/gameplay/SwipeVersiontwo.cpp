#include "game/gameplay/SwipeVersiontwo.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

void SwipeVersiontwo::Update() {
    engine::Log::Info("HandleInput");
    HandleInput();
}

void SwipeVersiontwo::HandleInput() {
    if (!refs_.Require(static_cast<bool>(mainCamera), *this, "mainCamera")) {
        return;
    }
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kGroundRayLength, groundLayer)) {
        return;
    }
    glm::vec3 position = transform().position();
    if (engine::Input::GetMouseButtonDown(0)) {
        isTurning = true;
        playerOffset = position - hit.point;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isTurning = false;
    } else if (isTurning) {
        const glm::vec3 target = hit.point + playerOffset;
        position += (target - position) * kFollow;
    }
    if (position.z > kSideLimit) {
        position.z = kSideLimit;
    }
    if (position.z < -kSideLimit) {
        position.z = -kSideLimit;
    }
    transform().SetPosition(position);
}

void RegisterSwipeVersiontwo(engine::TypeRegistry& registry) {
    registry.Register<SwipeVersiontwo>("SwipeVersiontwo")
        .Field("mainCamera", &SwipeVersiontwo::mainCamera)
        .Field("groundLayer", &SwipeVersiontwo::groundLayer)
        .Field("playerOffset", &SwipeVersiontwo::playerOffset)
        .Field("isTurning", &SwipeVersiontwo::isTurning);
}
