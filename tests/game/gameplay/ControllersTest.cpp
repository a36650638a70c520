// The drag controller, the finger marker, the rotation lock and the two spinners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/gameplay/FingerMove.h"
#include "game/gameplay/Rotating.h"
#include "game/gameplay/SwipeVersiontwo.h"
#include "game/gameplay/rotation.h"
#include "game/gameplay/urmareste.h"
#include "support/CoreTestWorld.h"

namespace {

// A layer index. SetLayer takes it as it is, while groundLayer is a bit mask and needs 1 <<
// kGround.
constexpr int kGround = 8;
const glm::vec2 kCentre{540, 960};  // straight below the camera

// Whether two rotations turn alike (a quaternion and its negation are the same turn).
bool SameTurn(const glm::quat& a, const glm::quat& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and abs
    // makes q and -q equal. The tolerance of 1e-5 lets through a difference of about half a
    // degree.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

class Controllers : public ::testing::Test {
  protected:
    Controllers() {
        RegisterGameTypes(engine::TypeRegistry::Global());
        engine::InstallInput(world);
        engine::GameObject& eye = world.CreateObject("Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 10, 0});
        eye.transform().SetEulerAngles({90, 0, 0});  // looking down, screen up along +z
        camera = eye.AddComponent<engine::Camera>();
    }
    engine::InputQueue& input() { return engine::InputSystem::Queue(); }

    // Members are built in the order they are declared, so this one comes before the log capture
    // and the world and is destroyed after both. Keep it first.
    testing_support::FreshProcess fresh;
    engine::LogCapture log;
    engine::World world;
    engine::Camera* camera = nullptr;
};

// Adds a ground box and a dragged object to the camera scene. The box is 1 high and centred at y
// -0.5, so its top is at y 0 and the screen centre points at the world origin.
class DragController : public Controllers {
  protected:
    DragController() {
        engine::InstallPhysics(world);
        engine::GameObject& ground = world.CreateObject("Ground");
        ground.SetLayer(kGround);
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});  // small: corners miss it
        engine::GameObject& o = world.CreateObject("Dragged");
        o.transform().SetPosition({2, 0, 1});
        drag = o.AddComponent<SwipeVersiontwo>();
        drag->mainCamera = camera;
        drag->groundLayer = 1 << kGround;
    }
    glm::vec3 position() const { return drag->transform().position(); }
    void Teleport(glm::vec3 p) { drag->transform().SetPosition(p); }

    SwipeVersiontwo* drag = nullptr;
};

TEST_F(DragController, FollowsTheGroundPointByAFifthOfTheGapAndKeepsZWithinFive) {
    input().Press(kCentre.x, kCentre.y);
    world.Step();
    EXPECT_TRUE(drag->isTurning);
    // The offset is the object's position minus the ground point. That point is the origin here,
    // so the offset equals the position (2, 0, 1), and the object is already on its target.
    EXPECT_NEAR(glm::distance(drag->playerOffset, glm::vec3(2, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(position(), glm::vec3(2, 0, 1)), 0.0f, 1e-5f);

    // The target stays at (2, 0, 1), so the gap is 5 in x and 2 in z. A fifth of it is 1 and 0.4,
    // which leaves 6 and 2.6.
    Teleport({7, 0, 3});
    world.Step();
    EXPECT_NEAR(position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(position().z, 2.6f, 1e-5f);

    // Following alone would bring z from 9 to 7.4, and from -9 to -7. Both are still beyond the
    // limit, so the clamp sets the final 5 and -5.
    Teleport({0, 0, 9});
    world.Step();
    EXPECT_EQ(position().z, 5.0f);
    Teleport({0, 0, -9});
    world.Step();
    EXPECT_EQ(position().z, -5.0f);

    input().Release(kCentre.x, kCentre.y);
    world.Step();
    EXPECT_FALSE(drag->isTurning);
    // One line for each of the five steps, the release frame included.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "HandleInput"), 5);
}

TEST_F(DragController, APointerOverNoGroundLeavesTheObjectAloneClampIncluded) {
    // The ray through the screen corner passes outside the 4 by 4 ground, so the press finds
    // nothing to hold.
    input().Press(0, 0);
    world.Step();
    EXPECT_FALSE(drag->isTurning);
    // Beyond the limit of 5 on purpose: if the clamp ran without a ground hit, z would come back
    // as 5.
    Teleport({0, 0, 9});
    world.Step();
    EXPECT_EQ(position(), glm::vec3(0, 0, 9));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "HandleInput"), 2);

    drag->groundLayer = 1 << (kGround + 1);  // ground on another layer is no ground
    // Both edges are queued for the same frame. The pointer is now over the box, but the box is on
    // layer 8 and the mask holds only bit 9, so the ray still finds no ground.
    input().Release(0, 0).Press(kCentre.x, kCentre.y);
    world.Step();
    EXPECT_FALSE(drag->isTurning);
    EXPECT_EQ(position(), glm::vec3(0, 0, 9));
}

TEST_F(DragController, AMissingCameraIsReportedOnceAndMovesNothing) {
    drag->mainCamera = nullptr;
    input().Press(kCentre.x, kCentre.y);
    world.RunFrames(3);
    EXPECT_EQ(position(), glm::vec3(2, 0, 1));
    // Three frames ran with the button down, so a report in each frame would count 3.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "'mainCamera' is not set"), 1);
}

TEST(FingerMoveText, OneDecimalEachRoundingExactTiesAwayFromZero) {
    struct Case {
        glm::vec3 p;
        const char* text;
    };
    // 0.25 and 0.75 are exact in binary, so they are true ties and go away from zero, to 0.3 and
    // 0.8. The floats nearest 0.35 and 2.05 lie just below those values and round down to 0.3 and
    // 2.0, while the one for 0.15 lies just above and gives 0.2. A value that rounds to zero loses
    // its minus sign: -0.04 prints as 0.0.
    for (const Case& c : std::vector<Case>{{{1.5f, 0.0f, -2.3f}, "(1.5, 0.0, -2.3)"},
                                           {{0.25f, -0.25f, 0.75f}, "(0.3, -0.3, 0.8)"},
                                           {{0.15f, -0.35f, 2.05f}, "(0.2, -0.3, 2.0)"},
                                           {{-0.04f, 99.96f, -1e6f}, "(0.0, 100.0, -1000000.0)"}}) {
        EXPECT_EQ(FingerMove::Coordinates(c.p), c.text);
    }
}

TEST_F(Controllers, FingerMoveShowsTheMarkerWhileHeldAndMovesTheBodyOnlyAtThePress) {
    camera->transform().SetPosition({1.25f, 10.0f, -0.25f});
    engine::GameObject& marker = world.CreateObject("Marker");
    marker.SetActive(false);
    engine::GameObject& label = world.CreateObject("Label");
    auto* text = label.AddComponent<engine::Text>();
    engine::GameObject& body = world.CreateObject("Body");
    body.transform().SetPosition({3, 2, 4});
    auto* rb = body.AddComponent<engine::Rigidbody>();
    auto* finger = body.AddComponent<FingerMove>();
    finger->Cube = &marker;
    finger->Cordonate = text;
    // No frame has run yet, so FingerMove found the Rigidbody while it was being added. The
    // Rigidbody has to be on the object first.
    ASSERT_EQ(finger->rb.get(), rb);

    input().Press(100, 100);
    world.Step();
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(text->text, "(1.3, 10.0, -0.3)");  // depth 0: the camera's own point
    EXPECT_FLOAT_EQ(finger->deltaX, 1.25f - 3.0f);
    EXPECT_FLOAT_EQ(finger->deltaZ, -0.25f - 4.0f);
    // The offsets are the point minus the body, so taking them from the point gives back x 3 and z
    // 4. The press therefore changes only the height, from 2 to 0.
    EXPECT_EQ(body.transform().position(), glm::vec3(3, 0, 4));

    // Body and camera both move while the pointer is held. The label must follow the camera's new
    // point, but the body has to stay where it was put, height 1 included.
    body.transform().SetPosition({5, 1, 5});
    camera->transform().SetPosition({-2.0f, 10.0f, 0.0f});
    input().Move(300, 300);
    world.Step();
    EXPECT_EQ(text->text, "(-2.0, 10.0, 0.0)");
    EXPECT_EQ(body.transform().position(), glm::vec3(5, 1, 5));

    // A velocity other than zero, so that the check after the release shows that letting go stops
    // the body.
    rb->SetVelocity({1, 2, 3});
    input().Release(300, 300);
    world.Step();
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_EQ(rb->velocity(), glm::vec3(0, 0, 0));
}

class Spinner : public Controllers {
  protected:
    rotation& Stepper(glm::vec3 step) {
        engine::GameObject& o = world.CreateObject("Stepper");
        // Activation starts the repetition, so the object stays inactive until its three steps are
        // set.
        o.SetActive(false);
        auto* r = o.AddComponent<rotation>();
        r->xRotation = step.x;
        r->yRotation = step.y;
        r->zRotation = step.z;
        o.SetActive(true);
        return *r;
    }
    // Frames of 0.0167 s: exactly one step of each running repetition a frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(rotation::kStepInterval);
        }
    }
};

TEST_F(Spinner, RotationAddsItsStepsAndTurnsOnPastNinetyDegreesOfX) {
    // Past 90 degrees of x, the angles read back from a rotation can flip to another set for the
    // same turn. Going on to 201 degrees shows that the steps still add up there.
    rotation& r = Stepper({1, 0, 0});
    Frames(200);  // the first step is due at once, so the first frame runs two
    EXPECT_TRUE(
        SameTurn(r.transform().localRotation(), engine::Transform::EulerToQuat({201, 0, 0})));
}

TEST_F(Spinner, ClickOnStacksAndOneClickOffOrHidingStopsEveryStep) {
    rotation& r = Stepper({0, 2, 0});
    // Measures the turn made during the given frames alone, as the angle between the rotation
    // before and after, so earlier steps do not count.
    const auto turnOver = [&](int frames) {
        const glm::quat before = r.transform().localRotation();
        Frames(frames);
        return glm::degrees(glm::angle(glm::inverse(before) * r.transform().localRotation()));
    };
    // The first frame runs two steps, so it is kept out of the measurement. The next ten frames
    // run one step of 2 degrees each, 20 in all.
    Frames(1);
    EXPECT_NEAR(turnOver(10), 20.0f, 1e-2f);
    // A second repetition now runs beside the first: ten frames of two steps at 2 degrees give 40.
    // The single frame below takes up its extra first step.
    r.clickOn();
    Frames(1);
    EXPECT_NEAR(turnOver(10), 40.0f, 1e-2f);
    r.clickOff();
    EXPECT_NEAR(turnOver(10), 0.0f, 1e-2f);

    r.gameObject().SetActive(false);
    r.gameObject().SetActive(true);  // activation starts one repetition again
    Frames(1);
    EXPECT_NEAR(turnOver(10), 20.0f, 1e-2f);
    r.gameObject().SetActive(false);
    EXPECT_NEAR(turnOver(10), 0.0f, 1e-2f);
}

TEST_F(Spinner, RotationGoesOnFromATurnSetByAnythingElse) {
    rotation& r = Stepper({0, 0, 5});
    Frames(2);
    // The next step must start from this rotation and give (0, 30, 5). A private running total
    // would ignore it: three steps have run by now, so the fourth would make z 20.
    r.transform().SetLocalEulerAngles({0, 30, 0});
    Frames(1);
    EXPECT_TRUE(
        SameTurn(r.transform().localRotation(), engine::Transform::EulerToQuat({0, 30, 5})));
}

TEST_F(Spinner, RotatingTurnsItsBodyAboutItsOwnYAtTwiceItsSpeed) {
    engine::GameObject& o = world.CreateObject("Wheel");
    o.transform().SetEulerAngles({90, 0, 0});  // its own y lies along the world's -z
    auto* spin = o.AddComponent<Rotating>();
    spin->rotatingPart = o.AddComponent<engine::Rigidbody>();
    spin->speed = 15.0f;
    world.RunFrames(60);  // one second: 30 degrees
    // The turn is multiplied on the right, which applies it about the body's own y. On the left it
    // would turn about the world's y. The angle is 15 times 2 for one second.
    const glm::quat expected =
        engine::Transform::EulerToQuat({90, 0, 0}) * engine::Transform::EulerToQuat({0, 30, 0});
    EXPECT_TRUE(SameTurn(o.transform().rotation(), expected));
}

TEST_F(Spinner, UrmaresteFollowsItsParentWithTheRotationItHadOnCreation) {
    engine::GameObject& carrier = world.CreateObject("Carrier");
    engine::GameObject& follower = world.CreateObject("Follower", &carrier.transform());
    follower.transform().SetLocalPosition({0, 0, -3});
    follower.transform().SetEulerAngles({20, 0, 0});
    follower.AddComponent<urmareste>();
    // Read before any frame has run, so it is the rotation the follower had when the component was
    // added.
    const glm::quat held = follower.transform().rotation();
    for (int i = 1; i <= 5; ++i) {
        carrier.transform().SetPosition({static_cast<float>(i), 0, 0});
        carrier.transform().SetEulerAngles({0, 30.0f * static_cast<float>(i), 0});
        world.Step();
        EXPECT_TRUE(SameTurn(follower.transform().rotation(), held)) << "frame " << i;
        // Only the rotation is held. The position still comes from the parent, so the local point
        // (0, 0, -3) swings round as the carrier turns by up to 150 degrees.
        EXPECT_EQ(follower.transform().position(), carrier.transform().TransformPoint({0, 0, -3}));
    }
}

}  // namespace
