/*
 * Adds the summed shake offsets to the camera's rest pose in LateUpdate and puts that pose back
 * once no shake is left. The rest pose is read again while idle, or when the pose differs from the
 * one last written, so the game can move the camera during a shake.
 */
#include "sdk/CameraShaker.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "sdk/CameraShake.h"

void CameraShaker::LateUpdate() {
    engine::Transform& t = transform();
    const bool movedByGame =
        t.localPosition() != writtenPosition_ || t.localRotation() != writtenRotation_;
    if (!shaking_ || movedByGame) {
        restPosition_ = t.localPosition();
        restRotation_ = t.localRotation();
    }
    // Sample must come before activeShakes, because it drops the faded shakes that would otherwise
    // still be counted.
    const CameraShake::Offset offset = CameraShake::Instance().Sample();
    shaking_ = CameraShake::Instance().activeShakes() > 0;
    if (shaking_) {
        t.SetLocalPosition(restPosition_ + offset.position);
        t.SetLocalRotation(restRotation_ * engine::Transform::EulerToQuat(offset.rotation));
    } else {
        Restore();
    }
    writtenPosition_ = t.localPosition();
    writtenRotation_ = t.localRotation();
}

void CameraShaker::OnDisable() {
    // Otherwise the shaken pose would stay on the disabled camera.
    if (shaking_) {
        Restore();
        shaking_ = false;
    }
}

void CameraShaker::Restore() {
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalRotation(restRotation_);
}

void RegisterCameraShaker(engine::TypeRegistry& registry) {
    registry.Register<CameraShaker>("CameraShaker");
}
