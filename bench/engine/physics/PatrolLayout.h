#pragma once
// Where things are in the patrol scene and how they move, shared by the scene (PatrolScene.h)
// and its floor (PatrolFloor.h), so the two compute the same numbers to the bit.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace bench::patrol {

constexpr int kColumns = 25;
constexpr float kSpacing = 2.0f;

constexpr glm::vec3 kEnemySize{0.9f, 1.0f, 0.9f};
constexpr float kReachRadius = 1.85f;
constexpr glm::vec3 kReachCenter{0.0f, 1.5f, 0.0f};  // above the hole
constexpr glm::vec3 kFallSize{1.2f, 1.5f, 1.2f};     // at the hole, under the reach
constexpr float kBallRadius = 0.5f;

struct Grid {
    explicit Grid(int enemies)
        : rows((enemies + kColumns - 1) / kColumns),
          width(static_cast<float>(kColumns - 1) * kSpacing),
          depth(static_cast<float>(rows) * kSpacing) {}
    int rows;
    float width;
    float depth;

    glm::vec3 home(int enemy) const {
        return {static_cast<float>(enemy % kColumns) * kSpacing, 0.5f,
                static_cast<float>(enemy / kColumns) * kSpacing};
    }
    glm::vec3 groundCenter() const { return {width * 0.5f, -0.5f, depth * 0.5f}; }
    glm::vec3 groundSize() const { return {width + 10.0f, 1.0f, depth + 10.0f}; }
    glm::vec3 ballStart() const { return {0.0f, 0.5f, std::min(depth * 0.5f, 5.0f * kSpacing)}; }

    // To and fro along x about its home.
    static glm::vec3 Patrol(glm::vec3 home, float phase, float time) {
        home.x += std::sin(time * 1.5f + phase) * 0.6f;
        return home;
    }
    // Row after row across the grid.
    glm::vec3 Hole(float time) const {
        const float x = std::fmod(time * 6.0f, 2.0f * width);
        return {x < width ? x : 2.0f * width - x, 0.0f,
                std::fmod(std::floor(time * 6.0f / width) * kSpacing * 0.5f, depth)};
    }
    float BallX(float time) const {
        const float x = std::fmod(time * 2.0f, 2.0f * width);
        return x < width ? x : 2.0f * width - x;
    }
};

// The hole's ray a frame: straight down at the ground, beside the grid.
inline glm::vec3 RayOrigin(const glm::vec3& hole) {
    return {hole.x, 10.0f, -3.0f};
}
constexpr float kRayLength = 20.0f;

}  // namespace bench::patrol
