/*
 * Checks how rigid bodies drive their objects' transforms when the physics world is stepped. Each
 * test places boxes through the fixture, adds a Rigidbody, advances the world by single steps or
 * frames, then reads the pose back from the transform. Sixty frames make one second, so speeds and
 * distances can be worked out by hand. The expected positions also rely on boxes being one unit
 * across unless resized.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Rigidbodies = PhysicsTest;

TEST_F(Rigidbodies, ADynamicBodyFallsAndWritesItsPoseBackUnlessGravityIsOff) {
    BoxCollider& falling = AddBody("Falling", {0, 10, 0});
    falling.gameObject().AddComponent<Rigidbody>();
    BoxCollider& floating = AddBody("Floating", {5, 10, 0});
    floating.gameObject().AddComponent<Rigidbody>()->useGravity = false;
    world().RunFrames(60);
    // One second of free fall: about 4.9 units, as the integrator takes it.
    EXPECT_NEAR(falling.transform().position().y, 10.0f - 4.9f, 0.15f);
    EXPECT_NEAR(falling.GetComponent<Rigidbody>()->velocity().y, -9.81f, 0.05f);
    EXPECT_EQ(floating.transform().position(), glm::vec3(5, 10, 0));
}

TEST_F(Rigidbodies, ADynamicBodyComesToRestOnTheGround) {
    BoxCollider& ground = AddBody("Ground", {0, -0.5f, 0});
    // One unit high and centred at -0.5, so its top face lies at y = 0 and a resting crate's
    // centre at 0.5.
    ground.SetSize({20, 1, 20});
    BoxCollider& crate = AddBody("Crate", {0, 3, 0});
    crate.gameObject().AddComponent<Rigidbody>();
    // The 2.5 unit drop takes about 0.7 seconds; the rest of the three seconds lets the crate
    // settle.
    world().RunFrames(180);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST_F(Rigidbodies, SetVelocityMovesADynamicBodyAndIsReadBack) {
    BoxCollider& puck = AddBody("Puck", {0, 0, 0});
    auto* body = puck.gameObject().AddComponent<Rigidbody>();
    body->useGravity = false;
    body->SetVelocity({3, 0, 0});
    EXPECT_EQ(body->velocity(), glm::vec3(3, 0, 0));
    world().RunFrames(60);
    EXPECT_NEAR(puck.transform().position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().x, 3.0f, 1e-4f);
}

TEST_F(Rigidbodies, MovePositionAndMoveRotationApplyAtTheNextStep) {
    BoxCollider& enemy = AddBody("Enemy", {0, 0, 0});
    auto* body = enemy.gameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->MovePosition({0, 0, 7});
    body->MoveRotation(Transform::EulerToQuat({0, 90, 0}));
    // The requested pose must stay pending: nothing moves until the step below.
    EXPECT_EQ(enemy.transform().position(), glm::vec3(0));
    world().Step();
    EXPECT_EQ(enemy.transform().position(), glm::vec3(0, 0, 7));
    EXPECT_NEAR(enemy.transform().eulerAngles().y, 90.0f, 1e-3f);
    RaycastHit hit;
    // The ray shows that the collider moved along with the transform: the near face is at 7 - 0.5
    // = 6.5.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
}

// The ball is pushed by nothing but its kinematic driver; a dynamic crate in its way is.
TEST_F(Rigidbodies, AKinematicBodyIgnoresGravityAndPushesDynamicOnes) {
    BoxCollider& pusher = AddBody("Pusher", {-2, 0, 0});
    pusher.gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    BoxCollider& crate = AddBody("Crate", {0, 0, 0});
    crate.gameObject().AddComponent<Rigidbody>()->useGravity = false;
    for (int k = 1; k <= 60; ++k) {
        // At 0.05 a step the faces meet at k = 20, with the pusher at x = -1; it ends at x = 1,
        // well into the crate's starting place.
        pusher.transform().SetPosition({-2.0f + 0.05f * static_cast<float>(k), 0, 0});
        world().Step();
    }
    EXPECT_EQ(pusher.transform().position().y, 0.0f);
    EXPECT_GT(crate.transform().position().x, 0.5f);
}

// While no body is dynamic nothing is simulated; the first dynamic body finds a kinematic one
// where game code left it, at rest, not rushing there from where it once was.
TEST_F(Rigidbodies, KinematicBodiesMetByTheFirstDynamicBodyAreAtRest) {
    BoxCollider& pusher = AddBody("Pusher", {-100, 0, 0});
    pusher.gameObject().AddComponent<Rigidbody>()->SetKinematic(true);
    world().Step();
    // The second jump covers 49 units in one step; taken as motion, that would be 2940 units a
    // second and would fling the crate away.
    for (const float x : {-50.0f, -1.0f}) {
        pusher.transform().SetPosition({x, 0, 0});
        world().Step();
    }
    // The boxes overlap by 0.05, so separating them should only nudge the crate to about x = 0.
    BoxCollider& crate = AddBody("Crate", {-0.05f, 0, 0});  // pressed against it
    crate.gameObject().AddComponent<Rigidbody>()->useGravity = false;
    world().RunFrames(30);
    EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.2f);
}

TEST_F(Rigidbodies, TurningKinematicOnAndOffTakesEffectAtTheNextStep) {
    BoxCollider& box = AddBody("Box", {0, 10, 0});
    auto* body = box.gameObject().AddComponent<Rigidbody>();
    body->SetKinematic(true);
    world().RunFrames(10);
    EXPECT_EQ(box.transform().position().y, 10.0f);
    body->SetKinematic(false);
    world().RunFrames(10);
    // Ten frames of falling cover only about 0.14 units, so the test checks direction, not
    // distance.
    EXPECT_LT(box.transform().position().y, 10.0f);
}

}  // namespace
}  // namespace engine::testing
