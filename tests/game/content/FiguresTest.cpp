// The low-poly figures: every theme's critter and scenery registered for the scenes, coloured
// vertex by vertex, the critter within the enemy's box, every face turned outwards.
#include "game/content/Figures.h"

#include <gtest/gtest.h>

#include "engine/core/AssetLibrary.h"
#include "engine/core/ProcessState.h"

namespace {

TEST(Figures, EveryThemeHasItsCritterAndSceneryRegisteredAndColoured) {
    engine::ProcessState::ResetAll();
    Figures::Register();
    for (const TrackTheme& theme : track_theme::All()) {
        for (const std::string kind : {"Critter_", "Scenery_"}) {
            const auto mesh = engine::AssetLibrary<const engine::Mesh>::Find(kind + theme.name);
            ASSERT_TRUE(mesh) << kind << theme.name;
            EXPECT_EQ(mesh->colors.size(), mesh->vertexCount());
            EXPECT_EQ(mesh->normals.size(), mesh->vertexCount());
            EXPECT_GT(mesh->triangleCount(), 10u);
        }
    }
}

TEST(Figures, TheCritterFitsTheEnemysBoxAndItsBodyFacesOutwards) {
    const auto critter = Figures::Critter(track_theme::ForLevel(1));
    EXPECT_LE(critter->triangleCount(), 32u) << "dozens are drawn at once";
    for (const glm::vec3& p : critter->positions) {
        EXPECT_LE(std::abs(p.x), 0.46f);
        EXPECT_LE(std::abs(p.y), 0.5f);
        EXPECT_LE(std::abs(p.z), 0.46f);
    }
    // Body triangles (the theme's colour) face away from the centre.
    const glm::vec3 body = track_theme::ForLevel(1).enemy;
    for (std::size_t i = 0; i + 2 < critter->indices.size(); i += 3) {
        const std::uint32_t a = critter->indices[i];
        if (critter->colors[a] != body) {
            continue;
        }
        const glm::vec3 centre =
            (critter->positions[a] + critter->positions[critter->indices[i + 1]] +
             critter->positions[critter->indices[i + 2]]) /
            3.0f;
        EXPECT_GT(glm::dot(critter->normals[a], centre), 0.0f) << "triangle " << i / 3;
    }
}

}  // namespace
