#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Triggers = PhysicsTest;

// A unit box (half extent 0.5) passes through a trigger of half extent 1 at 0.05 a frame. Its
// centre is at -3 + 0.05 k in frame k + 1 (frames count from 1), so the shapes overlap for
// k = 31..89: the entry comes in frame 32 and the exit in frame 91, the first frame apart, not a
// few frames early or late as bounding boxes would have it.
TEST_F(Triggers, EntryAndExitComeInTheFramesTheShapesStartAndStopOverlapping) {
    BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
    zone.SetSize(glm::vec3(2.0f));
    BoxCollider& box = AddBody("Box", {-3, 0, 0});
    box.gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    Record(zone);
    Record(box);
    for (int k = 0; k <= 100; ++k) {
        box.transform().SetPosition({-3.0f + 0.05f * static_cast<float>(k), 0, 0});
        world().Step();
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"32 Zone enter Box", "32 Box enter Zone",
                                                   "91 Zone exit Box", "91 Box exit Zone"}));
}

// The ball's trigger (a sphere of radius 0.5) rolls right through an enemy (a box of half extent
// 1) at 1/16 a frame: centre -3 + k/16 in frame k + 1. It touches the box at k = 24 and k = 72
// (touching is not overlapping) and is inside for k = 25..71, its centre deep in the box for most
// of it: one entry in frame 26, one exit in frame 73, nothing in between.
TEST_F(Triggers, ASphereRollingThroughABoxEntersOnceAndLeavesOnce) {
    BoxCollider& enemy = AddBody("Enemy", {0, 0.25f, 0});
    enemy.SetSize(glm::vec3(2.0f));
    SphereCollider& ball = AddBody<SphereCollider>("Ball", {-3, 0, 0}, true);
    Record(ball);
    for (int k = 0; k <= 100; ++k) {
        ball.transform().SetPosition({-3.0f + static_cast<float>(k) / 16.0f, 0, 0});
        world().Step();
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"26 Ball enter Enemy", "73 Ball exit Enemy"}));
}

// Touching is not overlapping, for a sphere on a box face as for two boxes: a ball whose edge
// meets an enemy's face stays out, whatever the rounding of the box's margin; 1/1024 further in
// it enters.
TEST_F(Triggers, ASphereTouchingABoxFaceIsOutsideAndAnyFurtherInIsInside) {
    for (const float along : {0.0f, 0.25f, 0.4171f, -0.3f}) {
        SetUp();
        BoxCollider& enemy = AddBody("Enemy", {10.0f, 0, 1.0f});
        SphereCollider& ball = AddBody<SphereCollider>("Ball", {10.0f + along, 0, 0}, true);
        Record(ball);
        world().Step();
        EXPECT_TRUE(journal().empty()) << "touching at " << along;
        enemy.transform().SetPosition({10.0f, 0, 1.0f - 1.0f / 1024.0f});
        world().Step();
        EXPECT_EQ(journal(), (std::vector<std::string>{"2 Ball enter Enemy"})) << along;
    }
}

TEST_F(Triggers, EveryEnabledComponentWithTriggerHooksHearsEachPairOnce) {
    BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
    BoxCollider& ball = AddBody("Ball", {0.2f, 0, 0});
    Record(zone);
    Record(zone);
    Record(zone).SetEnabled(false);
    world().Step();
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Zone enter Ball", "1 Zone enter Ball"}));
    (void)ball;
}

TEST_F(Triggers, ExitsOfAStepAreDeliveredBeforeItsEntries) {
    AddBody("A", {0, 0, 0}, true);
    AddBody("B", {10, 0, 0}, true);
    BoxCollider& walker = AddBody("Walker", {0, 0, 0});
    Record(walker);
    world().Step();
    walker.transform().SetPosition({10, 0, 0});  // game code teleports it into the other zone
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Walker enter A", "2 Walker exit A",
                                                   "2 Walker enter B"}));
}

// A swallowed enemy cannot also touch the ball: the fall trigger's entry comes first (it was
// added first) and hides the enemy, so the ball's pair in the same batch is skipped.
TEST_F(Triggers, APairWhoseObjectWasDeactivatedEarlierInTheBatchIsSkipped) {
    BoxCollider& fall = AddBody("Fall", {0, 0, 0}, true);
    BoxCollider& enemy = AddBody("Enemy", {0.9f, 0, 0});
    BoxCollider& ball = AddBody("Ball", {1.8f, 0, 0}, true);  // touches the enemy, not the fall
    Record(fall).deactivateOnEnter = "Enemy";
    Record(ball);
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Fall enter Enemy"}));
    EXPECT_FALSE(enemy.gameObject().activeSelf());
}

TEST_F(Triggers, LeavingByDeactivationOrDestructionRaisesNoExit) {
    BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
    BoxCollider& hidden = AddBody("Hidden", {0, 0, 0});
    BoxCollider& doomed = AddBody("Doomed", {0, 0, 0});
    Record(zone);
    world().Step();
    hidden.gameObject().SetActive(false);
    Destroy(doomed.gameObject());
    world().Step();
    world().Step();
    EXPECT_EQ(physics().colliderCount(), 1u);
    hidden.gameObject().SetActive(true);  // comes back inside: a fresh entry
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Zone enter Hidden", "1 Zone enter Doomed",
                                                   "4 Zone enter Hidden"}));
}

TEST_F(Triggers, DisablingTheColliderRemovesItAndReEnablingEntersAgain) {
    BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
    BoxCollider& box = AddBody("Box", {0, 0, 0});
    Record(zone);
    world().Step();
    box.SetEnabled(false);
    world().Step();
    box.SetEnabled(true);
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Zone enter Box", "3 Zone enter Box"}));
}

// Off and on again between two steps, either side of the pair: the old pair is forgotten with
// the removal, so there is no exit, only the fresh entry of the collider added again.
TEST_F(Triggers, RemovingAColliderForgetsItsPairsEvenWhenItComesBackAtOnce) {
    for (const bool triggerSide : {false, true}) {
        SCOPED_TRACE(triggerSide ? "the trigger" : "the body");
        SetUp();
        BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
        BoxCollider& box = AddBody("Box", {0, 0, 0});
        Record(zone);
        world().Step();
        BoxCollider& toggled = triggerSide ? zone : box;
        toggled.SetEnabled(false);
        toggled.SetEnabled(true);
        world().Step();
        EXPECT_EQ(journal(), (std::vector<std::string>{"1 Zone enter Box", "2 Zone enter Box"}));
    }
}

TEST_F(Triggers, LayersThatIgnoreEachOtherNeverPair) {
    struct Case {
        int zoneLayer, boxLayer;
        int ignoredA, ignoredB;  // the one pair of layers set to ignore each other
        bool pairs;
    };
    for (const Case& c :
         {Case{9, 10, 9, 11, true}, Case{9, 10, 10, 9, false}, Case{9, 9, 9, 9, false},
          Case{0, 31, 31, 0, false}, Case{0, 31, 0, 30, true}}) {
        SetUp();
        Physics::IgnoreLayerCollision(c.ignoredA, c.ignoredB);
        Record(AddBody("Zone", {0, 0, 0}, true, c.zoneLayer));
        AddBody("Box", {0, 0, 0}, false, c.boxLayer);
        world().Step();
        EXPECT_EQ(!journal().empty(), c.pairs) << c.zoneLayer << " vs " << c.boxLayer;
    }
}

// An enemy in the hole's reach moves to a layer that ignores the hole's: it leaves at the next
// step (not at once), and comes back when its layer does.
TEST_F(Triggers, ALayerChangeTakesEffectAtTheNextStep) {
    Physics::IgnoreLayerCollision(8, 10);
    BoxCollider& reach = AddBody("Reach", {0, 0, 0}, true, 8);
    BoxCollider& enemy = AddBody("Enemy", {0, 0, 0}, false, 9);
    Record(reach);
    world().Step();
    enemy.gameObject().SetLayer(10);
    EXPECT_EQ(journal().size(), 1u);
    world().Step();
    enemy.gameObject().SetLayer(9);
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Reach enter Enemy", "2 Reach exit Enemy",
                                                   "3 Reach enter Enemy"}));
}

TEST_F(Triggers, AMatrixChangeWhileOverlappingSeparatesThePairAtTheNextStep) {
    BoxCollider& reach = AddBody("Reach", {0, 0, 0}, true, 8);
    AddBody("Enemy", {0, 0, 0}, false, 9);
    Record(reach);
    world().Step();
    Physics::IgnoreLayerCollision(8, 9);
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"1 Reach enter Enemy", "2 Reach exit Enemy"}));
}

TEST_F(Triggers, ColliderScaleAndCentreFollowTheTransform) {
    BoxCollider& zone = AddBody("Zone", {0, 0, 0}, true);
    SphereCollider& ball = AddBody<SphereCollider>("Ball", {3, 0, 0});
    Record(zone);
    world().Step();
    ball.SetCenter({-1.0f, 0, 0});  // local: scaled with the object
    ball.transform().SetLocalScale(glm::vec3(2.0f));
    world().Step();
    EXPECT_EQ(journal(), (std::vector<std::string>{"2 Zone enter Ball"}));
}

TEST_F(Triggers, NoStepWhileTheTimeScaleIsZero) {
    Record(AddBody("Zone", {0, 0, 0}, true));
    AddBody("Box", {0, 0, 0});
    Time::SetTimeScale(0.0f);
    world().RunFrames(5);
    EXPECT_EQ(physics().stepCount(), 0);
    EXPECT_TRUE(journal().empty());
    Time::SetTimeScale(1.0f);
    world().Step();
    EXPECT_EQ(physics().stepCount(), 1);
    EXPECT_EQ(journal().size(), 1u);
}

TEST(PhysicsWithoutSystem, CollidersWarnOnceAndDoNothing) {
    ProcessState::ResetAll();
    LogCapture log;
    World world;
    for (int i = 0; i < 3; ++i) {
        world.CreateObject("Box").AddComponent<BoxCollider>();
    }
    world.CreateObject("Body").AddComponent<Rigidbody>()->MovePosition({1, 2, 3});
    world.RunFrames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no physics system"), 1);
    EXPECT_EQ(world.Find("Body")->transform().position(), glm::vec3(1, 2, 3));
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, 100.0f));
}

}  // namespace
}  // namespace engine::testing
