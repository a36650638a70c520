/*
 * Checks that each listed primitive has matching arrays, the expected size around the origin, unit
 * normals, texture coordinates from 0 to 1 and triangles facing outwards. The array checks come
 * first and end the test on failure, because the loops after them index by those sizes. Sharing of
 * primitives and parsing of their names, which is case-sensitive, are checked last.
 */
#include "engine/graphics/Mesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Mesh, PrimitivesAreWellFormedAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        glm::vec3 half;  // half extents of the bounding box
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},     {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},    {PrimitiveType::Disc, {0.5f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Mesh& m = *Mesh::Primitive(c.type);
        SCOPED_TRACE(m.name);
        ASSERT_GT(m.triangleCount(), 0u);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        ASSERT_EQ(m.normals.size(), m.vertexCount());
        ASSERT_EQ(m.uvs.size(), m.vertexCount());
        // Starts inside out, so the first vertex replaces both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (std::size_t i = 0; i < m.vertexCount(); ++i) {
            lo = glm::min(lo, m.positions[i]);
            hi = glm::max(hi, m.positions[i]);
            EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f);
            EXPECT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(hi[k], c.half[k], 1e-4f);
            EXPECT_NEAR(lo[k], -c.half[k], 1e-4f);
        }
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            const std::uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
            ASSERT_LT(std::max({i0, i1, i2}), m.vertexCount());
            // The order of the corners decides the direction: for (0,0,0), (0,0,1), (1,0,0) the
            // product is (0,1,0), facing up.
            const glm::vec3 face =
                glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
            // A triangle without area has no direction, so its dot product could not be above 0.
            if (glm::length(face) < 1e-6f) {
                continue;  // the collapsed rows at a sphere's poles
            }
            // The sum is not normalised, since only the sign of the dot product counts.
            const glm::vec3 normal = m.normals[i0] + m.normals[i1] + m.normals[i2];
            EXPECT_GT(glm::dot(face, normal), 0.0f) << "triangle " << t / 3 << " winds inwards";
        }
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(ParsePrimitiveType("Capsule"), PrimitiveType::Capsule);
    EXPECT_EQ(ParsePrimitiveType("cube"), std::nullopt);
}

}  // namespace
