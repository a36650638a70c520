#include "game/content/Figures.h"

#include <cmath>
#include <numbers>

#include "engine/core/AssetLibrary.h"

namespace Figures {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Convex pieces added one by one into one mesh. Each triangle is turned to face away from the
// inside point of its piece, so pieces are written without minding their winding.
class Builder {
  public:
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 colour, glm::vec3 inside) {
        glm::vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-7f) {
            return;  // a sliver at a pole
        }
        n = glm::normalize(n);
        if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
            std::swap(b, c);
            n = -n;
        }
        for (const glm::vec3& p : {a, b, c}) {
            mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.positions.size()));
            mesh_.positions.push_back(p);
            mesh_.normals.push_back(n);
            mesh_.uvs.emplace_back(0.0f);
            mesh_.colors.push_back(colour);
        }
    }

    // An ellipsoid of `sides` around and `rings` from pole to pole; with `open` its lowest ring
    // is left out (a figure standing on the ground is never seen from below).
    void Ball(glm::vec3 centre, glm::vec3 radii, int sides, int rings, glm::vec3 colour,
              bool open = false) {
        auto at = [&](int ring, int side) {
            const float theta = kPi * static_cast<float>(ring) / static_cast<float>(rings);
            const float phi = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
            return centre + radii * glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                              std::sin(theta) * std::sin(phi));
        };
        for (int r = 0; r < rings - (open ? 1 : 0); ++r) {
            for (int s = 0; s < sides; ++s) {
                const glm::vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1),
                                d = at(r, s + 1);
                Triangle(a, b, c, colour, centre);
                Triangle(a, c, d, colour, centre);
            }
        }
    }

    // A flat rectangle facing `facing` (unit length, along x, y or z) with half sizes `half`.
    void Patch(glm::vec3 centre, glm::vec3 facing, glm::vec2 half, glm::vec3 colour) {
        const glm::vec3 u = std::abs(facing.y) > 0.9f ? glm::vec3(1, 0, 0) : kUp;
        const glm::vec3 v = glm::cross(facing, u);
        const glm::vec3 a = centre - u * half.y - v * half.x, b = centre - u * half.y + v * half.x,
                        c = centre + u * half.y + v * half.x, d = centre + u * half.y - v * half.x;
        const glm::vec3 behind = centre - facing;
        Triangle(a, b, c, colour, behind);
        Triangle(a, c, d, colour, behind);
    }

    // A cone standing on its base's centre along `axis` (unit length), without its base: every
    // figure is seen from above.
    void Cone(glm::vec3 base, float radius, float height, int sides, glm::vec3 colour,
              glm::vec3 axis = kUp) {
        const glm::vec3 side1 =
            glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.9f ? glm::vec3(1, 0, 0) : kUp));
        const glm::vec3 side2 = glm::cross(axis, side1);
        const glm::vec3 apex = base + axis * height;
        const glm::vec3 inside = base + axis * (height / 3.0f);
        for (int s = 0; s < sides; ++s) {
            auto rim = [&](int k) {
                const float phi = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
                return base + radius * (side1 * std::cos(phi) + side2 * std::sin(phi));
            };
            Triangle(rim(s), rim(s + 1), apex, colour, inside);
        }
    }

    std::shared_ptr<const engine::Mesh> Done(std::string name) {
        mesh_.name = std::move(name);
        return std::make_shared<const engine::Mesh>(std::move(mesh_));
    }

  private:
    engine::Mesh mesh_;
};

glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

const glm::vec3 kWhite{0.97f, 0.97f, 0.97f};
const glm::vec3 kInk{0.08f, 0.08f, 0.12f};

void AddScenery(Builder& b, const TrackTheme& t) {
    const glm::vec3 leaves = t.leaves;
    const glm::vec3 stem = t.stem;
    switch (t.scenery) {
        case SceneryKind::Tree:
            b.Cone({0, 0, 0}, 0.2f, 1.0f, 4, stem);
            b.Cone({0, 0.6f, 0}, 0.95f, 1.3f, 6, leaves);
            b.Cone({0, 1.35f, 0}, 0.7f, 1.1f, 6, Mix(leaves, kWhite, 0.15f));
            break;
        case SceneryKind::Pine:
            b.Cone({0, 0, 0}, 0.2f, 0.8f, 4, glm::vec3(0.45f, 0.3f, 0.2f));
            b.Cone({0, 0.45f, 0}, 0.9f, 1.0f, 6, leaves);
            b.Cone({0, 1.05f, 0}, 0.7f, 0.9f, 6, Mix(leaves, kWhite, 0.1f));
            b.Cone({0, 1.7f, 0}, 0.45f, 0.7f, 6, stem);
            break;
        case SceneryKind::Palm:
            b.Cone({0, 0, 0}, 0.22f, 2.5f, 4, stem);
            for (int k = 0; k < 5; ++k) {
                const float phi = 2.0f * kPi * static_cast<float>(k) / 5.0f;
                const glm::vec3 out{std::cos(phi), -0.35f, std::sin(phi)};
                b.Cone({0, 2.3f, 0}, 0.22f, 1.2f, 3, leaves, glm::normalize(out));
            }
            break;
        case SceneryKind::Cactus:
            b.Ball({0, 1.0f, 0}, {0.32f, 1.0f, 0.32f}, 6, 3, leaves);
            b.Ball({0, 1.1f, 0.5f}, {0.16f, 0.4f, 0.16f}, 4, 2, stem);
            b.Ball({0, 0.85f, -0.5f}, {0.16f, 0.35f, 0.16f}, 4, 2, stem);
            break;
        case SceneryKind::Crystal:
            b.Ball({0, 0.9f, 0}, {0.35f, 0.9f, 0.35f}, 4, 2, leaves);
            b.Ball({0.1f, 0.55f, 0.55f}, {0.22f, 0.55f, 0.22f}, 4, 2, stem);
            b.Ball({-0.1f, 0.45f, -0.5f}, {0.2f, 0.45f, 0.2f}, 4, 2, Mix(leaves, stem, 0.5f));
            break;
        case SceneryKind::Rock:
            b.Ball({0, 0.2f, 0}, {0.8f, 0.6f, 0.7f}, 5, 2, leaves);
            b.Ball({0.2f, 0.1f, 0.75f}, {0.45f, 0.4f, 0.4f}, 4, 2, Mix(leaves, kInk, 0.3f));
            b.Ball({-0.1f, 0.75f, 0.1f}, {0.16f, 0.12f, 0.16f}, 4, 2, stem);
            break;
    }
}

}  // namespace

std::shared_ptr<const engine::Mesh> Critter(const TrackTheme& theme) {
    // Few triangles (32, a cube has 12): the largest levels hold dozens of critters, each drawn
    // twice (the shadow map), and the software renderer pays for every triangle.
    Builder b;
    const glm::vec3 body = theme.enemy;
    b.Ball({0, 0, 0}, {0.46f, 0.44f, 0.46f}, 6, 3, body, true);
    const glm::vec3 back{-1.0f, 0.0f, 0.0f};  // the eyes look back down the track
    for (float side : {-1.0f, 1.0f}) {
        b.Cone({0.02f, 0.3f, side * 0.18f}, 0.1f, 0.2f, 3, Mix(body, kWhite, 0.55f),
               glm::normalize(glm::vec3(0.1f, 1.0f, side * 0.45f)));
        b.Patch({-0.42f, 0.1f, side * 0.16f}, back, {0.12f, 0.14f}, kWhite);
        b.Patch({-0.44f, 0.08f, side * 0.14f}, back, {0.05f, 0.08f}, kInk);
    }
    return b.Done(std::string("Critter_") + theme.name);
}

std::shared_ptr<const engine::Mesh> Scenery(const TrackTheme& theme) {
    Builder b;
    AddScenery(b, theme);
    return b.Done(std::string("Scenery_") + theme.name);
}

void Register() {
    for (const TrackTheme& theme : track_theme::All()) {
        engine::AssetLibrary<const engine::Mesh>::Add(std::string("Critter_") + theme.name,
                                                      Critter(theme));
        engine::AssetLibrary<const engine::Mesh>::Add(std::string("Scenery_") + theme.name,
                                                      Scenery(theme));
    }
}

}  // namespace Figures
