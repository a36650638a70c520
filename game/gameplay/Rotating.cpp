/*
 * Start fixes the turning rate and Update turns it into a small rotation each frame.
 */
#include "game/gameplay/Rotating.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void Rotating::Start() {
    m_EulerAngleVelocity = {0.0f, 2.0f, 0.0f};
}

void Rotating::Update() {
    if (!missing_.RequireSet(*this, rotatingPart)) {
        return;
    }
    // At speed 45 and a frame of 0.02 s this is 2 x 45 x 0.02 = 1.8 degrees. Multiplying it on the
    // right below applies it in the body's own axes.
    const glm::quat step =
        engine::Transform::EulerToQuat(m_EulerAngleVelocity * speed * engine::Time::deltaTime());
    rotatingPart->MoveRotation(rotatingPart->transform().rotation() * step);
}

void RegisterRotating(engine::TypeRegistry& registry) {
    registry.Register<Rotating>("Rotating")
        .Field("rotatingPart", &Rotating::rotatingPart)
        .Field("speed", &Rotating::speed);
}
