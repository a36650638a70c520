#pragma once
// Vector motion as the actors compute it, in single precision.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

// Two positions are the same when their squared distance is below 1e-10.
inline bool SamePosition(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

// From `current` towards `target` by at most `maxDelta`, landing exactly on the target when it
// is within reach.
inline glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 to = target - current;
    const float squared = glm::dot(to, to);
    if (squared == 0.0f || (maxDelta >= 0.0f && squared <= maxDelta * maxDelta)) {
        return target;
    }
    const float distance = std::sqrt(squared);
    return current + to / distance * maxDelta;
}

// Linear interpolation with t clamped to [0, 1]; t = 1 gives exactly `b`.
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t == 1.0f) {
        return b;
    }
    return a + (b - a) * t;
}
