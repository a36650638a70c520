/*
 * Checks how a camera maps between screen pixels and world space, and which camera counts as the
 * main one. A fixture builds a fresh camera for each test. The mapping tests then send points from
 * pixels to the world, back to pixels and along rays, and compare the results with the matrices
 * used for drawing. Pixels count from the bottom left with y upwards, and a screen point's z is
 * its depth in front of the camera. Screen size is global state, so it has to be set before a ray
 * or matrix is asked for.
 */
#include "engine/graphics/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Screen size and other process-wide state may linger from an earlier test. The tests that
        // set no size rely on the 1080 by 1920 screen that holds after this reset.
        ProcessState::ResetAll();
        camera = world.CreateObject("Camera").AddComponent<Camera>();
    }
    World world;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, TheScreenCentreLooksStraightAheadAndTheEdgesAtHalfTheFieldOfView) {
    camera->transform().SetPosition({1, 2, 3});
    const Ray centre = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.direction, {0, 0, 1}, 1e-6f);
    // Rays start on the near plane, not at the camera's position, so the origin is moved forward
    // by nearClipPlane.
    ExpectNear(centre.origin, {1, 2, 3 + camera->nearClipPlane}, 1e-6f);
    // The top edge is 30 degrees up; the right edge is to the camera's right (+x).
    const Ray top = camera->ScreenPointToRay({540, 1920, 0});
    // The camera is not rotated, so the world y and z of the direction give the vertical angle
    // directly.
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, top.direction.z)), 30.0f, 1e-4f);
    EXPECT_GT(camera->ScreenPointToRay({1080, 960, 0}).direction.x, 0.0f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Pose {
        glm::vec3 position;
        glm::vec3 euler;
        int width, height;
    };
    // The poses cover no rotation, a plain tilt, and a turn about all three axes on a landscape
    // screen.
    for (const Pose& pose :
         {Pose{{0, 0, 0}, {0, 0, 0}, 1080, 1920}, Pose{{0, 12, -8}, {50, 0, 0}, 1080, 1920},
          Pose{{3, -1, 7}, {10, 200, 15}, 1920, 1080}}) {
        Screen::SetSize(pose.width, pose.height);
        camera->transform().SetPosition(pose.position);
        camera->transform().SetEulerAngles(pose.euler);
        // The last point lies outside the screen at both sizes: the conversions must extrapolate,
        // not clamp.
        for (const glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(540, 960, 10),
                                       glm::vec3(1000, 33, 250), glm::vec3(-20, 2000, 5)}) {
            const glm::vec3 world = camera->ScreenToWorldPoint(screen);
            // The allowed error grows with depth: 0.002 at depth 1, but 0.5 at depth 250.
            ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-3f * std::max(1.0f, screen.z));
            // The ray through the point passes through the world point at that depth.
            const Ray ray = camera->ScreenPointToRay(screen);
            // Measured from the ray's origin on the near plane, so the depths tested must lie
            // beyond that plane for the direction to point forwards.
            const glm::vec3 along = glm::normalize(world - ray.origin);
            ExpectNear(along, ray.direction, 1e-4f);
        }
    }
}

// A tall phone keeps the view across of the full-width aspect and sees more above and below;
// a screen at least that wide keeps the vertical field of view.
TEST_F(CameraTest, AScreenNarrowerThanTheFullWidthAspectKeepsTheViewAcross) {
    // This equals 1080 / 1920 = 0.5625, so the first size below sits exactly on the threshold.
    camera->fullWidthAspect = 9.0f / 16.0f;
    // Both lambdas read the screen size when called, so each SetSize takes effect on the next
    // call.
    const auto sideAngle = [&] {
        const Ray r = camera->ScreenPointToRay(
            {static_cast<float>(Screen::width()), Screen::height() * 0.5f, 0});
        return glm::degrees(std::atan2(r.direction.x, r.direction.z));
    };
    const auto topAngle = [&] {
        const Ray r = camera->ScreenPointToRay(
            {Screen::width() * 0.5f, static_cast<float>(Screen::height()), 0});
        return glm::degrees(std::atan2(r.direction.y, r.direction.z));
    };
    Screen::SetSize(1080, 1920);
    const float side = sideAngle();
    EXPECT_NEAR(topAngle(), 30.0f, 1e-4f);
    for (const int height : {2340, 2520}) {
        Screen::SetSize(1080, height);
        EXPECT_NEAR(sideAngle(), side, 1e-3f) << height;
        // With the side angle held, tan(top) = tan(30°) * 0.5625 / (1080 / height), which is about
        // 35.1 degrees at 2340 and 37.2 at 2520.
        EXPECT_GT(topAngle(), 30.5f) << height;
        // The renderer's projection agrees with the rays.
        const glm::vec3 point = camera->ScreenToWorldPoint({1000, height - 10.0f, 8});
        const glm::vec4 clip =
            camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(point, 1.0f);
        // Dividing by w gives -1 to 1 from bottom to top; this maps it back to pixels, 2330 for a
        // height of 2340.
        EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * static_cast<float>(height), height - 10.0f,
                    1e-2f);
    }
    Screen::SetSize(1920, 1080);  // landscape: wider than the aspect, the vertical view is kept
    EXPECT_NEAR(topAngle(), 30.0f, 1e-4f);
}

// The renderer's matrices put a world point where WorldToScreenPoint says it is.
TEST_F(CameraTest, TheMatricesAgreeWithWorldToScreenPoint) {
    camera->transform().SetPosition({0, 10, -10});
    camera->transform().SetEulerAngles({45, 0, 0});
    const glm::vec3 point{2, 0, 3};
    const glm::vec4 clip =
        camera->projectionMatrix() * camera->worldToCameraMatrix() * glm::vec4(point, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, screen.x, 1e-2f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, screen.y, 1e-2f);
    // The projection leaves the view depth in w, the same depth that WorldToScreenPoint returns as
    // z.
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCameraElseTheFirstCamera) {
    EXPECT_EQ(Camera::main(), camera);
    GameObject& tagged = world.CreateObject("Main");
    tagged.SetTag("MainCamera");
    auto* main = tagged.AddComponent<Camera>();
    // The tag wins even though the untagged camera was created earlier.
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    // Enabled again so that the next check depends on the inactive object alone.
    main->SetEnabled(true);
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().SetActive(false);
    // With both objects inactive there is no fallback left, so callers of main() must be ready for
    // null.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
