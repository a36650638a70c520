/*
 * Drives a marker and a coordinate label from the held pointer, and touches the rigid body only at
 * press and release. Update passes held frames to Held and the release to Released. The checks in
 * Held share one MissingOnce, so after the first missing reference is logged, later ones stay
 * silent.
 */
#include "game/gameplay/FingerMove.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

void FingerMove::Awake() {
    rb = GetComponent<engine::Rigidbody>();
}

void FingerMove::Update() {
    if (engine::Input::GetMouseButton(0)) {
        Held();
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        Released();
    }
}

std::string FingerMove::Coordinates(const glm::vec3& p) {
    return "(" + engine::ToFixed(p.x, 1) + ", " + engine::ToFixed(p.y, 1) + ", " +
           engine::ToFixed(p.z, 1) + ")";
}

void FingerMove::Held() {
    engine::Camera* camera = engine::Camera::main();
    if (!missing_.RequireSetFound(camera != nullptr, *this, "main camera") ||
        !missing_.RequireSetFound(Cube && Cordonate, *this, "Cube and Cordonate")) {
        return;
    }
    Cube->SetActive(true);
    const glm::vec3 mouse = engine::Input::mousePosition();
    const glm::vec3 p = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
    Cordonate->text = Coordinates(p);
    // The press is tested first, so a missing body is looked for only then and the marker still
    // works without one.
    if (engine::Input::GetMouseButtonDown(0) && missing_.RequireSet(*this, rb)) {
        const glm::vec3 position = transform().position();
        deltaX = p.x - position.x;
        deltaZ = p.z - position.z;
        // Subtracting the gap just stored gives back the body's own x and z: body x 2 and pointer
        // x 5 store 3, and 5 - 3 is 2. Only the height changes.
        rb->MovePosition({p.x - deltaX, 0.0f, p.z - deltaZ});
    }
}

void FingerMove::Released() {
    // Body and marker are checked separately, so one being absent does not stop the other's
    // clean-up.
    if (rb) {
        rb->SetVelocity({0.0f, 0.0f, 0.0f});
    }
    if (Cube) {
        Cube->SetActive(false);
    }
}

void RegisterFingerMove(engine::TypeRegistry& registry) {
    registry.Register<FingerMove>("FingerMove")
        .Field("deltaX", &FingerMove::deltaX)
        .Field("deltaZ", &FingerMove::deltaZ)
        .Field("Cube", &FingerMove::Cube)
        .Field("Cordonate", &FingerMove::Cordonate);
}
