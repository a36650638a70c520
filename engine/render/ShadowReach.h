#pragma once
// ShadowReach: the part of the picture over which a shadow can fall. A caster's shadow lies
// inside its box swept away from the sun down to the lowest thing in view; where no such swept
// box covers the picture, every shadow-map comparison comes out lit, so the renderer draws
// those pixels without one. On the software renderer that comparison (four depth texels
// fetched and filtered) is most of the cost of a pixel of the track, and most of the track lies
// in no shadow.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/glm.hpp>

namespace engine {

// A box of the picture in clip-space x and y (-1 to 1 across the viewport).
struct ScreenBox {
    glm::vec2 lo{1e30f};
    glm::vec2 hi{-1e30f};
    bool Overlaps(const ScreenBox& other) const {
        return lo.x <= other.hi.x && other.lo.x <= hi.x && lo.y <= other.hi.y && other.lo.y <= hi.y;
    }
    float Area() const { return hi.x < lo.x || hi.y < lo.y ? 0.0f : (hi.x - lo.x) * (hi.y - lo.y); }
};

// The lowest and highest world height of the box `lo`..`hi` (in its own space) moved by `model`.
inline std::pair<float, float> HeightRange(const glm::vec3& lo, const glm::vec3& hi,
                                           const glm::mat4& model) {
    const glm::vec3 centre = (lo + hi) * 0.5f;
    const glm::vec3 half = (hi - lo) * 0.5f;
    const float y = (model * glm::vec4(centre, 1.0f)).y;
    const float reach = std::abs(model[0][1]) * half.x + std::abs(model[1][1]) * half.y +
                        std::abs(model[2][1]) * half.z;
    return {y - reach, y + reach};
}

// The corners of the box `lo`..`hi` (in its own space) moved by `model` into the world.
inline std::array<glm::vec3, 8> WorldCorners(const glm::vec3& lo, const glm::vec3& hi,
                                             const glm::mat4& model) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        corners[static_cast<std::size_t>(i)] = glm::vec3(model * glm::vec4(local, 1.0f));
    }
    return corners;
}

// Where `points` show through `viewProj`, grown by `grow` world units on every axis first;
// the whole picture when one of them is at or behind the camera's plane, whose projection
// would fold over.
template <std::size_t N>
ScreenBox OnScreen(const glm::mat4& viewProj, const std::array<glm::vec3, N>& points,
                   float grow = 0.0f) {
    ScreenBox box;
    for (const glm::vec3& p : points) {
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 offset((i & 1) ? grow : -grow, (i & 2) ? grow : -grow,
                                   (i & 4) ? grow : -grow);
            const glm::vec4 clip = viewProj * glm::vec4(p + offset, 1.0f);
            if (clip.w <= 1e-4f) {
                return {{-1.0f, -1.0f}, {1.0f, 1.0f}};
            }
            const glm::vec2 at = glm::vec2(clip) / clip.w;
            box.lo = glm::min(box.lo, at);
            box.hi = glm::max(box.hi, at);
            if (grow == 0.0f) {
                break;
            }
        }
    }
    return box;
}

// Where the shadow of the world box `corners` can fall on anything down to the height
// `floor`, for light from `towardsSun`; `grow` world units wider, for the filter's reach and
// the depth bias. A sun at or below the horizon casts shadows without end: the whole picture.
inline ScreenBox ShadowReach(const glm::mat4& viewProj, const std::array<glm::vec3, 8>& corners,
                             const glm::vec3& towardsSun, float floor, float grow) {
    if (towardsSun.y < 0.01f) {
        return {{-1.0f, -1.0f}, {1.0f, 1.0f}};
    }
    std::array<glm::vec3, 16> swept;
    for (std::size_t i = 0; i < 8; ++i) {
        const glm::vec3& c = corners[i];
        swept[i] = c;
        const float drop = std::max(c.y - floor, 0.0f);
        swept[i + 8] = c - towardsSun * (drop / towardsSun.y);
    }
    return OnScreen(viewProj, swept, grow);
}

}  // namespace engine
