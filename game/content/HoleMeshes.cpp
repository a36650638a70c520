#include "game/content/HoleMeshes.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/AssetLibrary.h"

namespace HoleMeshes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Enough sides that the opening's edge reads as round at the largest the hole grows to.
constexpr int kSides = 32;
constexpr float kRadius = 0.5f;

// One row of a band around the y axis.
struct Row {
    float radius;
    float y;
    float shade;  // the vertex colour, grey
    float v;
    float edge = 0.0f;  // how far inside the band's outline (Mesh::edges), for an edged band
};

// Rows of vertices around the y axis joined into quads. Their front faces up where the rows run
// out from the axis, towards it where they run up and away from it where they run down; the
// other way round with `inwards`. An `edged` band smooths its outline by its rows' edges.
void AddBand(engine::Mesh& m, const Row* rows, int count, bool inwards, bool edged = false) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (int j = 0; j < count; ++j) {
        const Row& r = rows[j];
        // The normal of the band's surface at this row: across it, from the rows around it.
        const Row& above = rows[j > 0 ? j - 1 : j];
        const Row& below = rows[j + 1 < count ? j + 1 : j];
        const glm::vec2 along{below.radius - above.radius, below.y - above.y};
        for (int i = 0; i <= kSides; ++i) {
            const float phi = 2.0f * kPi * static_cast<float>(i) / kSides;
            const glm::vec3 out{std::cos(phi), 0.0f, std::sin(phi)};
            // Square to the band, on the side its triangles face.
            glm::vec3 n = glm::normalize(glm::vec3(0.0f, along.x, 0.0f) - out * along.y);
            if (inwards) {
                n = -n;
            }
            m.positions.push_back(out * r.radius + glm::vec3(0.0f, r.y, 0.0f));
            m.normals.push_back(n);
            m.uvs.emplace_back(static_cast<float>(i) / kSides, r.v);
            m.colors.emplace_back(r.shade);
            if (edged) {
                m.edges.push_back(r.edge);
            }
        }
    }
    const auto stride = static_cast<std::uint32_t>(kSides + 1);
    for (int j = 0; j + 1 < count; ++j) {
        for (int i = 0; i < kSides; ++i) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(j) * stride + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + 1, c = a + 1 + stride, d = a + stride;
            // Counter-clockwise seen from the side the normals face.
            if (inwards) {
                m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
            } else {
                m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
}

// A disc facing up at height y, every vertex of one shade.
void AddDisc(engine::Mesh& m, float radius, float y, float shade) {
    const auto centre = static_cast<std::uint32_t>(m.positions.size());
    m.positions.emplace_back(0.0f, y, 0.0f);
    m.normals.emplace_back(0.0f, 1.0f, 0.0f);
    m.uvs.emplace_back(0.5f, 1.0f);
    m.colors.emplace_back(shade);
    for (int i = 0; i <= kSides; ++i) {
        const float phi = 2.0f * kPi * static_cast<float>(i) / kSides;
        m.positions.emplace_back(radius * std::cos(phi), y, radius * std::sin(phi));
        m.normals.emplace_back(0.0f, 1.0f, 0.0f);
        m.uvs.emplace_back(0.5f, 1.0f);
        m.colors.emplace_back(shade);
    }
    for (int i = 0; i < kSides; ++i) {
        const auto a = centre + 1 + static_cast<std::uint32_t>(i);
        m.indices.insert(m.indices.end(), {centre, a + 1, a});
    }
}

std::shared_ptr<const engine::Mesh> Done(engine::Mesh m, const char* name) {
    m.name = name;
    return std::make_shared<const engine::Mesh>(std::move(m));
}

}  // namespace

std::shared_ptr<const engine::Mesh> Opening() {
    engine::Mesh m;
    AddDisc(m, kRadius, 0.0f, 1.0f);
    return Done(std::move(m), "HoleOpening");
}

std::shared_ptr<const engine::Mesh> Well() {
    // The light dies out quickly below the rim: a third of the way down the wall is already
    // dim, the floor black.
    const Row walls[] = {
        {kRadius, 0.0f, 0.95f, 0.0f},
        {kRadius * 0.97f, -kDepth * 0.2f, 0.55f, 0.2f},
        {kRadius * 0.92f, -kDepth * 0.5f, 0.2f, 0.5f},
        {kRadius * 0.85f, -kDepth, 0.0f, 1.0f},
    };
    engine::Mesh m;
    AddBand(m, walls, 4, true);
    AddDisc(m, kRadius * 0.85f, -kDepth, 0.0f);
    return Done(std::move(m), "HoleWell");
}

std::shared_ptr<const engine::Mesh> Rim() {
    // From inside the opening's edge, a little down the wall, over a rounded lip to the ground
    // outside: the edge is seen both from above and from within. Both of its outlines, against
    // the ground and against the well, are smoothed: a fringe runs on down the wall from the
    // inner one and on over the ground from the outer one (a hair above it, so that the ground
    // never hides it), its edge the distance along the lip's profile.
    const Row lip[] = {
        {kRadius * 0.9835f, -0.17f, 0.5f, 0.0f, -0.05f},
        {kRadius * 0.985f, -0.12f, 0.55f, 0.0f, 0.0f},
        {kRadius * 0.995f, 0.05f, 0.85f, 0.0f, 0.17f},
        {kRadius * 1.04f, 0.07f, 1.0f, 0.0f, 0.076f},
        {kRadius * 1.1f, 0.002f, 0.9f, 0.0f, 0.0f},
        {kRadius * 1.16f, 0.004f, 0.9f, 0.0f, -0.03f},
    };
    engine::Mesh m;
    AddBand(m, lip, 6, false, true);
    return Done(std::move(m), "HoleRim");
}

void Register() {
    engine::AssetLibrary<const engine::Mesh>::Add("HoleOpening", Opening());
    engine::AssetLibrary<const engine::Mesh>::Add("HoleWell", Well());
    engine::AssetLibrary<const engine::Mesh>::Add("HoleRim", Rim());
}

}  // namespace HoleMeshes
