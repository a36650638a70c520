/*
 * Casts rays at boxes, spheres and capsules and checks which collider is met, how far off, and
 * what the distance limit and layer mask leave out. The ray tests share one pattern: the fixture
 * builds a fresh world, bodies are added, and the ray is cast, with a world step in between
 * wherever a body is moved, turned or scaled after it was added. Two tests go another way: one
 * sets and resets the layer matrix without a world, the other loads a scene from JSON and reads
 * the component fields back.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Raycasts = PhysicsTest;

// The farther box is added first, so the order of adding cannot give the right answer by luck. The
// direction has length 2, yet the distance is in world units: the unit box at z = 5 has its near
// face at 4.5, where counting in direction lengths would give 2.25.
TEST_F(Raycasts, HitsTheNearestColliderWithPointNormalAndDistance) {
    AddBody("Far", {0, 0, 10});
    BoxCollider& near = AddBody("Near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), hit, 100.0f));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

// The near face is at 4.5, so the limits 4.4 and 4.6 fall on either side of it. The distance of -1
// is a marker no hit could produce, which shows that a miss writes nothing.
TEST_F(Raycasts, StopsAtMaxDistanceAndLeavesTheHitAlone) {
    AddBody("Wall", {0, 0, 5});
    RaycastHit hit;
    hit.distance = -1.0f;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4.4f));
    EXPECT_EQ(hit.distance, -1.0f);
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4.6f));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 0}), hit, 100.0f));  // no direction
}

// The pointer ray of the hole asks for the ground only: a trigger and an enemy in front of it
// are passed through, and a mask without the ground's layer finds nothing.
TEST_F(Raycasts, TheLayerMaskFiltersWhatIsHitTriggersIncluded) {
    constexpr int kGround = 8;
    BoxCollider& ground = AddBody("Ground", {0, -5, 0}, false, kGround);
    AddBody("Reach", {0, -2, 0}, true, 2);
    AddBody("Enemy", {0, -3.5f, 0}, false, 10);
    // Going down, the ray meets the top of Reach at 1.5, of Enemy at 3 and of Ground at 4.5, so
    // each mask below gives a different first hit.
    const Ray down({0, 0, 0}, {0, -1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.0f, 1 << kGround));
    EXPECT_EQ(hit.collider, &ground);
    EXPECT_FALSE(Physics::Raycast(down, hit, 100.0f, ~(1 << kGround) & ~(1 << 10) & ~(1 << 2)));
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject().name(), "Reach");
    // Layer 31 is the sign bit, so this mask is a negative int; the bit for layer 10 must still
    // count, and Reach on layer 2 is passed through.
    ASSERT_TRUE(Physics::Raycast(down, hit, 100.0f, 1 << 31 | 1 << 10));
    EXPECT_EQ(hit.collider->gameObject().name(), "Enemy");
}

// Each shape's near face along the ray, after scale, centre and rotation.
TEST_F(Raycasts, ShapesAreSizedScaledAndPlacedAsTheirFieldsSay) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> make;
        // Ten less the shape's reach towards the ray: a box of size 2 reaches 1, giving 9.
        float expected;  // distance from the ray origin at x = -10
    };
    const std::vector<Case> cases = {
        {"box of size 2",
         [](GameObject& o) { o.AddComponent<BoxCollider>()->SetSize(glm::vec3(2)); }, 9.0f},
        {"box scaled by 3",
         [](GameObject& o) {
             o.AddComponent<BoxCollider>();
             o.transform().SetLocalScale({3, 1, 1});
         },
         8.5f},
        {"box off centre",
         [](GameObject& o) {
             // The near face is at -2 - 0.5 = -2.5, which is 7.5 from the origin of the ray.
             o.AddComponent<BoxCollider>()->SetCenter({-2, 0, 0});
         },
         7.5f},
        {"sphere of radius 2",
         [](GameObject& o) { o.AddComponent<SphereCollider>()->SetRadius(2); }, 8.0f},
        {"sphere scaled unevenly takes the largest axis",
         [](GameObject& o) {
             o.AddComponent<SphereCollider>();
             // The ray runs along x, where the scale is 1, so 8 comes out only if the radius of
             // 0.5 is multiplied by the 4 of the y axis.
             o.transform().SetLocalScale({1, 4, 1});
         },
         8.0f},
        {"capsule along x",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->SetDirection(0);
             // Height counts from end to end, caps included, so the tip is 2 from the centre.
             c->SetHeight(4);
         },
         8.0f},
        {"upright capsule shows its radius",
         [](GameObject& o) { o.AddComponent<CapsuleCollider>()->SetHeight(4); }, 9.5f},
        {"upright capsule turned onto its side",
         [](GameObject& o) {
             o.AddComponent<CapsuleCollider>()->SetHeight(4);
             o.transform().SetEulerAngles({0, 0, 90});
         },
         8.0f},
    };
    for (const Case& c : cases) {
        // A new world for each case; otherwise the shapes of earlier cases would still stand at
        // the origin and could be hit first.
        SetUp();
        c.make(world().CreateObject("Shape"));
        world().Step();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 0}, {1, 0, 0}), hit, 100.0f)) << c.what;
        EXPECT_NEAR(hit.distance, c.expected, 0.01f) << c.what;  // rays meet curves within 0.01
    }
}

TEST_F(Raycasts, AStaticColliderMovedByGameCodeIsFoundAtItsNewPlaceAfterTheNextStep) {
    BoxCollider& box = AddBody("Box", {0, 0, 5});
    world().Step();
    box.transform().SetPosition({0, 0, 20});
    world().Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // The new near face is at 20 - 0.5; a collider left at its old place would give 4.5.
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
}

TEST_F(Raycasts, AColliderMovedAsideIsMissedWhereItWas) {
    BoxCollider& box = AddBody("Box", {0, 0, 5});
    world().Step();
    RaycastHit hit;
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ahead, hit, 100.0f));
    for (const float x : {10.0f, -10.0f}) {  // away from the ray, then across it to the far side
        box.transform().SetPosition({x, 0, 5});
        world().Step();
        EXPECT_FALSE(Physics::Raycast(ahead, hit, 100.0f)) << x;
        ASSERT_TRUE(Physics::Raycast(Ray({x, 0, 0}, {0, 0, 1}), hit, 100.0f)) << x;
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    }
}

// This test has no fixture, so it resets the process-wide state itself before it starts.
TEST(LayerMatrix, IsSymmetricRefusesBadLayersAndResets) {
    ProcessState::ResetAll();
    LogCapture log;
    Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 9));
    Physics::IgnoreLayerCollision(10, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(9, 10));
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_EQ(log.Count(LogLevel::Error, "layers must be 0..31"), 1);
    // Both ends of the valid range, set so that the reset has something to clear.
    Physics::IgnoreLayerCollision(0, 31);
    ProcessState::ResetAll();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 31));
}

TEST_F(Raycasts, SceneFilesSetColliderAndRigidbodyFields) {
    // The scene names its components by type, so the types are registered before it is loaded.
    RegisterPhysicsTypes(TypeRegistry::Global());
    const char* scene = R"({"objects": [
        {"name": "Enemy", "layer": 10, "transform": {"position": [0, 0, 5]},
         "components": [
           {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0], "isTrigger": true}},
           {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 2}},
           {"type": "SphereCollider", "fields": {"radius": 0.75}},
           {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false, "mass": 2}}]}]})";
    world().LoadDocumentNow(ParseJson(scene, "enemy.json"), "enemy");
    GameObject& enemy = *world().Find("Enemy");
    const auto* box = enemy.GetComponent<BoxCollider>();
    EXPECT_EQ(box->size(), glm::vec3(2));
    EXPECT_EQ(box->center(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(box->isTrigger());
    const auto* capsule = enemy.GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->direction(), 2);
    EXPECT_EQ(capsule->height(), 3.0f);
    EXPECT_EQ(enemy.GetComponent<SphereCollider>()->radius(), 0.75f);
    const auto* body = enemy.GetComponent<Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->mass, 2.0f);
    // Each of the three colliders on the one object counts, the Rigidbody does not, and no step is
    // needed first.
    EXPECT_EQ(physics().colliderCount(), 3u);
}

}  // namespace
}  // namespace engine::testing
