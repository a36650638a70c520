#pragma once
// ShadowRegion: the texels of the sun's shadow map that the picture can read. Whatever the
// camera shows lies inside its frustum and between the lowest and the highest point of what it
// shows, so the shadow map is only cleared and drawn inside the box around that cut frustum as
// the sun sees it. The map keeps its size and its texels their place in the world: the shadows
// come out the same, and the software renderer, which pays for every texel it clears and
// draws, pays for the part of the map under the camera's view instead of the whole square.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct TexelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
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

// The texels of a `mapSize`-square map drawn through `lightViewProj` that a picture drawn
// through `viewProj` can sample when all it shows lies between the heights `low` and `high`;
// `margin` texels more on every side for the filter. Empty when the camera sees nothing there.
inline TexelRect ShadowRegion(const glm::mat4& viewProj, const glm::mat4& lightViewProj, float low,
                              float high, int mapSize, int margin = 2) {
    // The camera's frustum corners, index bits: x, y, z of clip space at -1 or +1.
    const glm::mat4 toWorld = glm::inverse(viewProj);
    std::array<glm::vec3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 clip((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f,
                             1.0f);
        const glm::vec4 world = toWorld * clip;
        corner[static_cast<std::size_t>(i)] = glm::vec3(world) / world.w;
    }
    // The corners of the frustum cut to the slab: its own corners inside the slab and where its
    // edges cross the slab's two planes.
    std::vector<glm::vec3> cut;
    for (const glm::vec3& c : corner) {
        if (c.y >= low && c.y <= high) {
            cut.push_back(c);
        }
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            if ((i & bit) != 0) {
                continue;  // each edge once, from its corner with the bit clear
            }
            const glm::vec3 a = corner[static_cast<std::size_t>(i)];
            const glm::vec3 b = corner[static_cast<std::size_t>(i | bit)];
            for (float plane : {low, high}) {
                if ((a.y - plane) * (b.y - plane) < 0.0f) {
                    cut.push_back(glm::mix(a, b, (plane - a.y) / (b.y - a.y)));
                }
            }
        }
    }
    if (cut.empty()) {
        return {};
    }
    glm::vec2 lo(1e30f);
    glm::vec2 hi(-1e30f);
    for (const glm::vec3& p : cut) {
        const glm::vec2 onMap = glm::vec2(lightViewProj * glm::vec4(p, 1.0f)) * 0.5f + 0.5f;
        lo = glm::min(lo, onMap);
        hi = glm::max(hi, onMap);
    }
    const float size = static_cast<float>(mapSize);
    const auto texel = [&](float at, int extra) {
        return std::clamp(static_cast<int>(std::floor(at * size)) + extra, 0, mapSize);
    };
    const int x0 = texel(lo.x, -margin);
    const int y0 = texel(lo.y, -margin);
    const int x1 = texel(hi.x, margin + 1);
    const int y1 = texel(hi.y, margin + 1);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
