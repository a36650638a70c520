#pragma once
// Camera: a perspective view from its object's transform, looking along the transform's forward
// (+z) with its up (+y) at the top of the screen and its right (+x) on the right. The screen is
// engine::Screen's size in pixels, origin bottom left, y up.
//
// A screen point's z is a depth: the distance from the camera along its forward axis.
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // The narrowest aspect (width / height) that keeps fieldOfView vertical; 0: any aspect does.
    // A narrower screen (a tall phone) keeps this aspect's view across and sees more above and
    // below, rather than losing the sides.
    float fullWidthAspect = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // What the window shows where nothing is drawn.
    Color backgroundColor{0.56f, 0.79f, 0.99f, 1.0f};

    // From the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec3 screenPoint) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screenPointWithDepth) const;
    // z is the depth; a point behind the camera has a negative z.
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;

    float aspect() const;
    // The vertical field of view on the screen as it is, degrees (see fullWidthAspect).
    float verticalFieldOfView() const;
    // For the renderer: world to view (view space is left-handed: x right, y up, z forward),
    // and view to clip (depth -1 at the near plane, +1 at the far plane).
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // The first enabled camera of an active object tagged "MainCamera" in the current world,
    // else the first enabled camera, else nullptr.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The direction through a screen point, in view space, with z = 1.
    glm::vec3 ViewDirection(glm::vec2 screenPoint) const;
};

}  // namespace engine
