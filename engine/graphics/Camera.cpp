/*
 * Keeps a list of enabled cameras, from which main() picks, and converts between screen pixels and
 * world points. Picking, projecting a point back and the projection matrix share
 * verticalFieldOfView() and aspect(), so a click lands on what is drawn there; a change to one
 * must reach the others. Screen size is read at each call, so results follow a resize.
 */
#include "engine/graphics/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Enabled cameras of active objects, in the order they were enabled.
struct LiveCameraList {
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& LiveCameras() {
    return ProcessState::Get<LiveCameraList>().cameras;
}

}  // namespace

void Camera::OnEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(LiveCameras(), this);
}

Camera* Camera::main() {
    const World* world = World::CurrentOrNull();
    Camera* first = nullptr;
    for (Camera* camera : LiveCameras()) {
        // The list can hold cameras of several worlds. With no current world nothing matches and
        // the result is nullptr.
        if (&camera->world() != world) {
            continue;
        }
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        first = first ? first : camera;
    }
    return first;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(std::max(Screen::height(), 1));
}

float Camera::verticalFieldOfView() const {
    // Written as a negation so that a NaN also falls back to fieldOfView.
    if (!(fullWidthAspect > 0.0f) || aspect() >= fullWidthAspect) {
        return fieldOfView;
    }
    // Widening the vertical tangent by fullWidthAspect / aspect keeps the horizontal one fixed: 90
    // degrees with fullWidthAspect 1 on a screen of aspect 0.5 gives a tangent of 2, about 127
    // degrees.
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad) * fullWidthAspect / aspect();
    return 2.0f * std::atan(tanHalf) / kDegToRad;
}

glm::vec3 Camera::ViewDirection(glm::vec2 screenPoint) const {
    const float tanHalf = std::tan(verticalFieldOfView() * 0.5f * kDegToRad);
    const float ndcX = 2.0f * screenPoint.x / static_cast<float>(Screen::width()) - 1.0f;
    const float ndcY = 2.0f * screenPoint.y / static_cast<float>(Screen::height()) - 1.0f;
    return {ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(glm::vec3 screenPoint) const {
    const glm::vec3 view = ViewDirection(glm::vec2(screenPoint));
    return Ray(transform().position() + transform().rotation() * (view * nearClipPlane),
               transform().rotation() * view);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPointWithDepth) const {
    // ViewDirection has z = 1, so scaling by the depth puts the point at that distance along the
    // forward axis, not along the slanted ray.
    const glm::vec3 view = ViewDirection(glm::vec2(screenPointWithDepth)) * screenPointWithDepth.z;
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const glm::vec3 view =
        glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    const float tanHalf = std::tan(verticalFieldOfView() * 0.5f * kDegToRad);
    // Behind the camera the negative z also mirrors x and y, so callers should check the returned
    // z before using them.
    const float ndcX = view.x / (view.z * tanHalf * aspect());
    const float ndcY = view.y / (view.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), view.z};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) *
                           glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(verticalFieldOfView() * kDegToRad, aspect(), nearClipPlane,
                                 farClipPlane);
}

}  // namespace engine
