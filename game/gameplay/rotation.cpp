/*
 * Ties a repeating rotate call to the component's active time, each call adding one fixed step.
 */
#include "game/gameplay/rotation.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

void rotation::OnEnable() {
    clickOn();
}

void rotation::OnDisable() {
    clickOff();
}

void rotation::clickOn() {
    InvokeRepeating("rotate", 0.0f, kStepInterval);
}

void rotation::clickOff() {
    CancelInvoke();
}

void rotation::rotate() {
    engine::Transform& t = transform();
    // The initial all-zero quaternion differs from any real rotation, so the first step reads the
    // object's angles.
    if (t.localRotation() != setRotation_) {
        angles_ = t.localEulerAngles();
    }
    angles_ += glm::vec3(xRotation, yRotation, zRotation);
    t.SetLocalEulerAngles(angles_);
    // Read back from the transform, so the next comparison is with the value it actually holds.
    setRotation_ = t.localRotation();
}

void Registerrotation(engine::TypeRegistry& registry) {
    registry.Register<rotation>("rotation")
        .Field("xRotation", &rotation::xRotation)
        .Field("yRotation", &rotation::yRotation)
        .Field("zRotation", &rotation::zRotation)
        .Method("clickOn", &rotation::clickOn)
        .Method("clickOff", &rotation::clickOff)
        .Method("rotate", &rotation::rotate);
}
