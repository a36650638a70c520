#pragma once
// Ray: a half-line from an origin along a direction (normalised on construction when non-zero).
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin),
          direction(glm::length(direction) > 0.0f ? glm::normalize(direction) : direction) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

}  // namespace engine
