#include "engine/physics/Overlap.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

WorldShape Box(glm::vec3 center, glm::vec3 half, glm::quat rotation = {1, 0, 0, 0}) {
    WorldShape s;
    s.geometry.kind = ColliderShape::Kind::Box;
    s.geometry.halfExtents = half;
    s.center = center;
    s.axes = glm::mat3_cast(rotation);
    return s;
}

WorldShape Sphere(glm::vec3 center, float radius) {
    WorldShape s;
    s.geometry.kind = ColliderShape::Kind::Sphere;
    s.geometry.radius = radius;
    s.center = center;
    return s;
}

// `height` from end to end along the axis `direction` (0 = x, 1 = y).
WorldShape Capsule(glm::vec3 center, float radius, float height, int direction = 1) {
    WorldShape s;
    s.geometry.kind = ColliderShape::Kind::Capsule;
    s.geometry.radius = radius;
    s.geometry.height = height;
    s.geometry.direction = direction;
    s.center = center;
    return s;
}

const glm::quat kEighthTurnY = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
const glm::quat kHalfTurnZ{0.0f, 0.0f, 0.0f, 1.0f};  // exact in floats

// Shapes that share interior points overlap; shapes that only touch do not. Each case is put at
// the distance where the surfaces touch (exactly representable), then 1/1024 closer.
TEST(Overlap, ShapesThatOnlyTouchDoNotOverlapAndAnyDeeperOverlap) {
    struct Case {
        const char* name;
        WorldShape a;
        glm::vec3 touching;  // where b's centre puts the surfaces in contact
        glm::vec3 towards;   // unit direction from b's touching place towards a
        WorldShape (*b)(glm::vec3);
    };
    const Case cases[] = {
        {"sphere and sphere",
         Sphere({0, 0, 0}, 0.5f),
         {1.25f, 0, 0},
         {-1, 0, 0},
         [](glm::vec3 c) { return Sphere(c, 0.75f); }},
        {"sphere on a box face",
         Box({0, 0, 0}, {1, 0.5f, 1}),
         {0, 1.0f, 0},
         {0, -1, 0},
         [](glm::vec3 c) { return Sphere(c, 0.5f); }},
        {"box face on a box face",
         Box({0, 0, 0}, {1, 1, 1}),
         {1.5f, 0.25f, 0},
         {-1, 0, 0},
         [](glm::vec3 c) {
             return Box(c, {0.5f, 0.5f, 0.5f});
         }},
        {"box on a turned box",
         Box({0, 0, 0}, {1, 0.75f, 1}, kHalfTurnZ),
         {0.25f, 1.25f, 0},
         {0, -1, 0},
         [](glm::vec3 c) {
             return Box(c, {0.5f, 0.5f, 0.5f});
         }},
        {"capsule side on a box face",
         Box({0, 0, 0}, {1, 1, 1}),
         {1.5f, 0, 0},
         {-1, 0, 0},
         [](glm::vec3 c) { return Capsule(c, 0.5f, 3.0f); }},
        {"capsule end on a box face",
         Box({0, 0, 0}, {1, 1, 1}),
         {0, 2.5f, 0},
         {0, -1, 0},
         [](glm::vec3 c) { return Capsule(c, 0.5f, 3.0f); }},
        {"lying capsule on a sphere",
         Sphere({0, 0, 0}, 1.0f),
         {0.5f, 1.5f, 0},
         {0, -1, 0},
         [](glm::vec3 c) { return Capsule(c, 0.5f, 4.0f, 0); }},
        {"capsules side by side",
         Capsule({0, 0, 0}, 0.5f, 3.0f),
         {1.0f, 0.5f, 0},
         {-1, 0, 0},
         [](glm::vec3 c) { return Capsule(c, 0.5f, 3.0f); }},
    };
    for (const Case& c : cases) {
        const WorldShape touching = c.b(c.touching);
        const WorldShape deeper = c.b(c.touching + c.towards * (1.0f / 1024.0f));
        EXPECT_FALSE(Overlaps(c.a, touching)) << c.name << ", touching";
        EXPECT_FALSE(Overlaps(touching, c.a)) << c.name << ", touching, swapped";
        EXPECT_TRUE(Overlaps(c.a, deeper)) << c.name << ", deeper";
        EXPECT_TRUE(Overlaps(deeper, c.a)) << c.name << ", deeper, swapped";
    }
}

// Against a sphere a box's edges and corners are rounded by its margin (0.04 here), as the
// simulation has always had them; against another box they are sharp. A turned box is tested
// where it really is, not where its bounding box is.
TEST(Overlap, BoxCornersAreRoundedForSpheresSharpForBoxesAndTurnedBoxesAreWhereTheyAre) {
    const WorldShape box = Box({0, 0, 0}, {1, 1, 1});
    const float diagonal = 1.0f / std::sqrt(3.0f);
    // 0.49 off the sharp corner is 0.49 + 0.04 * sqrt(3) = 0.559 off the rounded one.
    EXPECT_FALSE(Overlaps(box, Sphere(glm::vec3(1.0f + 0.49f * diagonal), 0.5f)));
    EXPECT_TRUE(Overlaps(box, Sphere(glm::vec3(1.0f + 0.45f * diagonal), 0.5f)));
    EXPECT_TRUE(Overlaps(box, Box(glm::vec3(1.49f), {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(Overlaps(box, Box(glm::vec3(1.5f), {0.5f, 0.5f, 0.5f})));

    // Turned 45 degrees about y, the box reaches sqrt(2) along x: a sphere at x = 1.3 beside
    // its edge overlaps; beside a face of the unturned box it would not at x = 1.6.
    const WorldShape turned = Box({0, 0, 0}, {1, 1, 1}, kEighthTurnY);
    EXPECT_TRUE(Overlaps(turned, Sphere({1.3f, 0, 0}, 0.2f)));
    EXPECT_FALSE(Overlaps(turned, Sphere({1.3f, 0, 0.9f}, 0.2f)));
    EXPECT_FALSE(Overlaps(box, Sphere({1.6f, 0, 0}, 0.5f)));
    // Two turned boxes whose bounding boxes overlap but whose faces are apart.
    EXPECT_FALSE(Overlaps(turned, Box({1.5f, 0, 1.5f}, {0.5f, 0.5f, 0.5f}, kEighthTurnY)));
    EXPECT_TRUE(Overlaps(turned, Box({1.0f, 0, 1.0f}, {0.5f, 0.5f, 0.5f}, kEighthTurnY)));
}

TEST(Overlap, AThinBoxIsRoundedByATenthOfItsThinnestHalf) {
    EXPECT_EQ(BoxMargin({1, 1, 1}), 0.04f);
    EXPECT_EQ(BoxMargin({1, 0.1f, 1}), 0.1f * 0.1f);
}

TEST(Overlap, AShapeDeepInsideAnotherOverlaps) {
    EXPECT_TRUE(Overlaps(Box({0, 0, 0}, {2, 2, 2}), Sphere({0, 0, 0}, 0.5f)));
    EXPECT_TRUE(Overlaps(Box({0, 0, 0}, {2, 2, 2}), Box({0.1f, 0, 0}, {0.5f, 0.5f, 0.5f})));
    EXPECT_TRUE(Overlaps(Sphere({0, 0, 0}, 3.0f), Capsule({0.5f, 0, 0}, 0.5f, 2.0f)));
    EXPECT_TRUE(Overlaps(Box({0, 0, 0}, {2, 2, 2}), Capsule({0, 0, 0}, 0.5f, 2.0f)));
}

TEST(Overlap, BoundingHalfExtentsHoldTheShape) {
    EXPECT_EQ(BoundingHalfExtents(Sphere({5, 5, 5}, 0.5f)), glm::vec3(0.5f));
    EXPECT_EQ(BoundingHalfExtents(Capsule({0, 0, 0}, 0.5f, 3.0f)), glm::vec3(0.5f, 1.5f, 0.5f));
    const glm::vec3 turned = BoundingHalfExtents(Box({0, 0, 0}, {1, 1, 1}, kEighthTurnY));
    EXPECT_NEAR(turned.x, std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
