#pragma once
// Physics: queries against the current world's physics system, and the 32x32 layer collision
// matrix (process-wide, like the rest of the project's physics settings).
//
// Two layers that ignore each other make neither solid contacts nor trigger entries; a change
// to the matrix or to an object's layer applies at the next step.
#include <glm/glm.hpp>

#include "engine/physics/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class Physics {
  public:
    static constexpr int kLayers = 32;

    // The closest collider (solid or trigger) on a layer in `layerMask` that the ray meets
    // within maxDistance. False, with `hit` untouched, when there is none, the direction is zero
    // or the world has no physics system.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask = ~0);

    // Symmetric. Layers outside 0..31 are refused with an error line.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Bumped on every change, so the physics world knows to refilter its pairs.
    static unsigned matrixVersion();

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace engine
