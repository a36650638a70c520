// The grid that finds the bodies near a trigger or a ray (BodyGrid.h), through the physics world:
// nothing a trigger touches or a ray meets is missed wherever the bodies sit against the cells,
// however far they jump, however long they are, and however far out.
#include "engine/physics/BodyGrid.h"

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// Bodies in many cells far from the action, so a question reads its own cells, not every cell.
class Grid : public PhysicsTest {
  protected:
    void Populate() {
        for (int i = 0; i < 64; ++i) {
            AddBody("Far away", {4.0f * static_cast<float>(i), 0, 500.0f});
        }
    }
};

// A trigger and a box just inside it, on either side of cell edges (cells are 4 wide, from 0).
TEST_F(Grid, ATriggerFindsWhatTouchesItAcrossCellEdges) {
    struct Case {
        const char* what;
        glm::vec3 zone;
        glm::vec3 box;
        glm::vec3 boxSize;
    };
    const Case cases[] = {
        {"box over the edge the trigger stops at", {3.0f, 0, 1.0f}, {4.3f, 0, 1.0f}, {1.9f, 1, 1}},
        {"box in the cell below a trigger at its edge", {4.1f, 0, 0}, {3.2f, 0, 0}, glm::vec3(1)},
        {"across a corner, four cells apart", {-0.4f, 0, -0.4f}, {0.5f, 0, 0.5f}, glm::vec3(1)},
        {"long wall, centred far away", {0, 0, 50.0f}, {0, 0, 0}, {1, 1, 101.0f}},
        {"far out, past the grid", {2.0e6f, 0, 0}, {2.0e6f + 0.5f, 0, 0}, glm::vec3(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Populate();
        Record(AddBody("Zone", c.zone, true));
        AddBody("Box", c.box).SetSize(c.boxSize);
        world().Step();
        EXPECT_EQ(journal(), std::vector<std::string>{"1 Zone enter Box"});
    }
}

// A body that jumps many cells in a step is found where it lands, and leaves where it was; one
// sliding to and fro over a cell's edge enters once.
TEST_F(Grid, MovesAcrossCellsAreFollowed) {
    Populate();
    BoxCollider& zone = AddBody("Zone", {40.0f, 0, 0}, true);
    BoxCollider& box = AddBody("Box", {0, 0, 0});
    Record(zone);
    world().Step();
    box.transform().SetPosition({40.5f, 0, 0});
    world().Step();
    for (const float x : {39.3f, 40.7f, 39.1f}) {
        box.transform().SetPosition({x, 0, 0});
        world().Step();
    }
    box.transform().SetPosition({-80.0f, 0, 0});
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"2 Zone enter Box", "6 Zone exit Box"}));
}

// Rays meet bodies where the last step left them, though Bullet has not been handed every move
// (without a dynamic body it is told only what a ray may meet): one that moved within its cell
// and one that jumped cells; and miss where either was.
TEST_F(Grid, RaysMeetMovedBodiesWhereTheyAreNow) {
    Populate();
    BoxCollider& near = AddBody("Near", {1.0f, 0, 0});
    BoxCollider& far = AddBody("Far", {20.0f, 0, 0});
    world().Step();
    near.transform().SetPosition({2.5f, 0, 0});
    far.transform().SetPosition({-30.0f, 0, 0});
    world().Step();
    RaycastHit hit;
    // Where they were first: a ray there must not hand them over on the way.
    for (const float x : {1.0f, 20.0f}) {
        EXPECT_FALSE(Physics::Raycast(Ray({x, 10.0f, 0}, {0, -1, 0}), hit, 20.0f)) << x;
    }
    for (const auto& [x, expected] : {std::pair{2.5f, &near}, std::pair{-30.0f, &far}}) {
        ASSERT_TRUE(Physics::Raycast(Ray({x, 10.0f, 0}, {0, -1, 0}), hit, 20.0f)) << x;
        EXPECT_EQ(hit.collider, expected) << x;
    }
}

}  // namespace
}  // namespace engine::testing
