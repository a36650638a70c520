#include "game/content/KerbMesh.h"

#include <initializer_list>

#include "engine/core/AssetLibrary.h"

namespace KerbMesh {
namespace {

// The fringes' widths, in the box's own units: wide enough to hold a pixel at the far end of
// the track as a level's camera sees it.
constexpr float kOuterFringe = 0.3f;
constexpr float kTrackFringe = 0.3f;
// A hair above the track, so that the track never hides the fringe lying on it.
constexpr float kAboveTrack = 0.01f;
// An edge no outline is near (the ends' outlines are left as rasterised).
constexpr float kInside = 1.0f;

struct Corner {
    glm::vec3 position;
    float edge;
};

// A quad of four corners counter-clockwise seen from the side `normal` faces.
void AddQuad(engine::Mesh& m, const glm::vec3& normal, std::initializer_list<Corner> corners) {
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    const glm::vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int i = 0;
    for (const Corner& c : corners) {
        m.positions.push_back(c.position);
        m.normals.push_back(normal);
        m.uvs.push_back(uvs[i++]);
        m.edges.push_back(c.edge);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<const engine::Mesh> Make() {
    engine::Mesh m;
    m.name = "Kerb";
    const glm::vec3 up{0, 1, 0};
    const glm::vec3 towardsTrack{0, 0, -1};
    // The side towards the track, above it (below, the track hides it): its edge is the height
    // above the track, and it goes on as a fringe over the track, lit as the side is.
    AddQuad(m, towardsTrack,
            {{{-0.5f, 0.0f, -0.5f}, 0.0f},
             {{-0.5f, 0.5f, -0.5f}, 0.5f},
             {{0.5f, 0.5f, -0.5f}, 0.5f},
             {{0.5f, 0.0f, -0.5f}, 0.0f}});
    AddQuad(m, towardsTrack,
            {{{-0.5f, kAboveTrack, -0.5f - kTrackFringe}, -kTrackFringe},
             {{-0.5f, kAboveTrack, -0.5f}, 0.0f},
             {{0.5f, kAboveTrack, -0.5f}, 0.0f},
             {{0.5f, kAboveTrack, -0.5f - kTrackFringe}, -kTrackFringe}});
    // The top: its edge is the way to the outer side, and on over a fringe beyond it, over
    // what lies beyond the track. (Its inner edge meets the side in the kerb's own colour.)
    const float rows[] = {-0.5f, 0.5f, 0.5f + kOuterFringe};
    const float edges[] = {kInside, 0.0f, -kOuterFringe};
    for (int i = 0; i + 1 < 3; ++i) {
        AddQuad(m, up,
                {{{-0.5f, 0.5f, rows[i]}, edges[i]},
                 {{-0.5f, 0.5f, rows[i + 1]}, edges[i + 1]},
                 {{0.5f, 0.5f, rows[i + 1]}, edges[i + 1]},
                 {{0.5f, 0.5f, rows[i]}, edges[i]}});
    }
    // The ends.
    for (const float x : {-0.5f, 0.5f}) {
        const float z0 = x < 0 ? -0.5f : 0.5f;
        AddQuad(m, {x * 2.0f, 0, 0},
                {{{x, -0.5f, z0}, kInside},
                 {{x, -0.5f, -z0}, kInside},
                 {{x, 0.5f, -z0}, kInside},
                 {{x, 0.5f, z0}, kInside}});
    }
    return std::make_shared<const engine::Mesh>(std::move(m));
}

void Register() {
    engine::AssetLibrary<const engine::Mesh>::Add("Kerb", Make());
}

}  // namespace KerbMesh
