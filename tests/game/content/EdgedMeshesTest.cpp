// The meshes that smooth their own outlines (Mesh::edges): the hole's rim and the kerbs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/content/HoleMeshes.h"
#include "game/content/KerbMesh.h"

namespace {

float Radius(const glm::vec3& p) {
    return std::hypot(p.x, p.z);
}

TEST(EdgedMeshesTest, EveryVertexSaysHowFarInsideTheOutlineItLies) {
    for (const auto& mesh : {HoleMeshes::Rim(), KerbMesh::Make()}) {
        EXPECT_EQ(mesh->edges.size(), mesh->vertexCount()) << mesh->name;
    }
}

// The outline (edge 0) is where the rim meets the ground and where it drops into the well; the
// fringe beyond the first lies over the ground, never under it, or the ground would hide it.
TEST(EdgedMeshesTest, TheRimsOutlinesAreItsFootAndItsInnerLipAndItsOuterFringeClearsTheGround) {
    const auto rim = HoleMeshes::Rim();
    float foot = 0.0f;
    float lip = 1.0f;
    for (std::size_t i = 0; i < rim->vertexCount(); ++i) {
        const glm::vec3& p = rim->positions[i];
        if (rim->edges[i] == 0.0f) {
            if (p.y >= 0.0f) {
                foot = std::max(foot, Radius(p));
            } else {
                lip = std::min(lip, Radius(p));
            }
        }
    }
    EXPECT_GT(foot, 0.5f) << "outside the opening";
    EXPECT_LT(lip, 0.5f) << "inside the opening";
    int outerFringe = 0;
    for (std::size_t i = 0; i < rim->vertexCount(); ++i) {
        const glm::vec3& p = rim->positions[i];
        if (rim->edges[i] < 0.0f && Radius(p) > 0.5f) {
            ++outerFringe;
            EXPECT_GT(Radius(p), foot);
            EXPECT_GT(p.y, 0.0f);
        }
    }
    EXPECT_GT(outerFringe, 0);
}

// The kerb's outlines are the top's outer edge and the line where it stands on the track
// (y = 0); the fringe on the track lies above it.
TEST(EdgedMeshesTest, TheKerbsOutlinesAreItsTopsOuterEdgeAndWhereItMeetsTheTrack) {
    const auto kerb = KerbMesh::Make();
    int onTop = 0;
    int onTrack = 0;
    for (std::size_t i = 0; i < kerb->vertexCount(); ++i) {
        const glm::vec3& p = kerb->positions[i];
        const float edge = kerb->edges[i];
        if (edge == 0.0f) {
            EXPECT_FLOAT_EQ(std::abs(p.z), 0.5f);
            if (p.y == 0.5f) {
                EXPECT_FLOAT_EQ(p.z, 0.5f) << "on the side away from the track";
                ++onTop;
            } else {
                EXPECT_LT(std::abs(p.y), 0.05f) << "where the kerb meets the track";
                EXPECT_FLOAT_EQ(p.z, -0.5f) << "on the side towards the track";
                ++onTrack;
            }
        }
        if (edge < 0.0f && p.z < -0.5f) {
            EXPECT_GT(p.y, 0.0f) << "the fringe over the track lies above it";
        }
    }
    EXPECT_GT(onTop, 0);
    EXPECT_GT(onTrack, 0);
}

}  // namespace
