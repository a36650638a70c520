#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// World matrices are kept between reads: every change of a transform or of one above it must
// reach what is read below it, however often the matrices were read in between.
TEST(Transform, KeptWorldMatricesFollowEveryChangeAboveThem) {
    ProcessState::ResetAll();
    World world;
    Transform& root = world.CreateObject("Root").transform();
    Transform& child = world.CreateObject("Child", &root).transform();
    Transform& grandchild = world.CreateObject("Grandchild", &child).transform();
    child.SetLocalPosition({1, 0, 0});
    grandchild.SetLocalPosition({0, 1, 0});
    ExpectNear(grandchild.position(), {1, 1, 0});

    const unsigned long long before = grandchild.version();
    root.SetPosition({10, 0, 0});
    EXPECT_NE(grandchild.version(), before);
    ExpectNear(grandchild.position(), {11, 1, 0});
    root.SetPosition({20, 0, 0});  // again, with the child's matrices read in between
    ExpectNear(child.position(), {21, 0, 0});
    ExpectNear(grandchild.position(), {21, 1, 0});
    ExpectNear(grandchild.InverseTransformPoint({21, 1, 0}), {0, 0, 0});

    root.SetLocalScale(glm::vec3(2.0f));
    root.Rotate({0, 90, 0});
    ExpectNear(grandchild.position(), {20, 2, -2});
    ExpectNear(glm::vec3(grandchild.localToWorldMatrix()[3]), {20, 2, -2});
    ExpectNear(child.TransformPoint({1, 0, 0}), {20, 0, -4});

    // Re-parented with its world pose kept, then moved with its new parent.
    Transform& other = world.CreateObject("Other").transform();
    ExpectNear(grandchild.position(), {20, 2, -2});
    grandchild.SetParent(&other);
    ExpectNear(grandchild.position(), {20, 2, -2});
    other.SetPosition({0, 5, 0});
    ExpectNear(grandchild.position(), {20, 7, -2});
    root.SetPosition({0, 0, 0});
    ExpectNear(grandchild.position(), {20, 7, -2});

    // Reading changes nothing.
    const unsigned long long now = grandchild.version();
    (void)grandchild.position();
    (void)grandchild.worldToLocalMatrix();
    EXPECT_EQ(grandchild.version(), now);
}

}  // namespace
}  // namespace engine
