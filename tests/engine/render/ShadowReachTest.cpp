/*
 * Checks the box of the picture, in coordinates from -1 to 1, that an object and its shadow on the
 * ground can touch. A model's box is turned into world corners, and these are projected through
 * the camera together with the shadow they throw away from the sun. The answer may be too large
 * but never too small, so where no finite box can be trusted it is the whole picture. The overlap,
 * area and height helpers are checked on their own.
 */
#include "engine/render/ShadowReach.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using engine::HeightRange;
using engine::OnScreen;
using engine::ScreenBox;
using engine::ShadowReach;
using engine::WorldCorners;

namespace {

// The game's view: the camera high behind the ball looking down the track.
glm::mat4 GameCamera() {
    // The line of sight goes down at 45° and the view opens 30° to either side of it, so even the
    // top of the picture looks 15° below the horizon and shows ground.
    return glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 200.0f) *
           glm::lookAtLH(glm::vec3(-6, 16, 0), glm::vec3(10, 0, 0), glm::vec3(0, 1, 0));
}

// The edges count as inside, since the outermost projected points define them and lie right on
// them.
bool Inside(const ScreenBox& box, const glm::vec2& at) {
    return at.x >= box.lo.x && at.x <= box.hi.x && at.y >= box.lo.y && at.y <= box.hi.y;
}

// Holds only for points in front of the camera: behind it w is negative and the division would
// mirror them into the picture.
glm::vec2 Shown(const glm::mat4& viewProj, const glm::vec3& p) {
    const glm::vec4 clip = viewProj * glm::vec4(p, 1.0f);
    return glm::vec2(clip) / clip.w;
}

}  // namespace

TEST(ShadowReach, CoversTheShadowOfABoxOnTheGroundAndNotTheTrackBeyond) {
    const glm::mat4 camera = GameCamera();
    const glm::vec3 towardsSun = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));
    // An enemy of about a unit standing on the track, turned and raised.
    const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(8, 0.5f, 1)),
                                        glm::radians(30.0f), glm::vec3(0, 1, 0));
    const glm::vec3 lo(-0.5f, -0.5f, -0.5f);
    const glm::vec3 hi(0.5f, 0.5f, 0.5f);
    const auto corners = WorldCorners(lo, hi, model);
    const ScreenBox reach = ShadowReach(camera, corners, towardsSun, 0.0f, 0.0f);
    // Every point of the box, and where the sun's ray through it meets the ground, shows in it.
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j) {
            for (int k = 0; k <= 4; ++k) {
                const glm::vec3 local = glm::mix(lo, hi, glm::vec3(i, j, k) / 4.0f);
                const glm::vec3 p = glm::vec3(model * glm::vec4(local, 1.0f));
                // Slides p down the sun's ray until its height is 0. A point 1 up lands 0.35
                // further along x and 0.45 further along z; a point on the ground stays where it
                // is.
                const glm::vec3 onGround = p - towardsSun * (p.y / towardsSun.y);
                EXPECT_TRUE(Inside(reach, Shown(camera, p)));
                EXPECT_TRUE(Inside(reach, Shown(camera, onGround)));
            }
        }
    }
    // The shadow falls away from the sun: the ground on the sun's side, and far ahead, are out.
    EXPECT_FALSE(
        Inside(reach, Shown(camera, glm::vec3(8, 0, 1) + glm::vec3(-0.35f, 0, -0.45f) * 3.0f)));
    // The shadow ends near x = 8 + 0.68 + 0.35 = 9.03, far short of 20. Without these two checks a
    // reach that was always the whole picture would pass the loop above.
    EXPECT_FALSE(Inside(reach, Shown(camera, glm::vec3(20, 0, 1))));
    // Grown, it reaches a little further.
    const ScreenBox grown = ShadowReach(camera, corners, towardsSun, 0.0f, 0.2f);
    EXPECT_GT(grown.Area(), reach.Area());
    EXPECT_TRUE(grown.Overlaps(reach));
}

TEST(ShadowReach, IsThePictureWhenTheBoxReachesBehindTheCameraOrTheSunIsLow) {
    const glm::mat4 camera = GameCamera();
    // This box spans x from -7.5 to -5.5 and y from 14.5 to 16.5, so the eye at (-6, 16, 0) is
    // inside it. Some corners are behind the camera and have no place in the picture.
    const auto corners = WorldCorners(glm::vec3(-1.0f), glm::vec3(1.0f),
                                      glm::translate(glm::mat4(1.0f), glm::vec3(-6.5f, 15.5f, 0)));
    const ScreenBox box = OnScreen(camera, corners);
    EXPECT_EQ(box.lo, glm::vec2(-1.0f));
    EXPECT_EQ(box.hi, glm::vec2(1.0f));
    // So is the reach of any shadow of a sun on the horizon.
    const auto enemy = WorldCorners(glm::vec3(-0.5f), glm::vec3(0.5f),
                                    glm::translate(glm::mat4(1.0f), glm::vec3(8, 0.5f, 1)));
    // With no height in the sun's direction, its rays never come down to the ground and the shadow
    // has no end.
    const ScreenBox level = ShadowReach(camera, enemy, glm::vec3(1, 0, 0), 0.0f, 0.0f);
    EXPECT_EQ(level.lo, glm::vec2(-1.0f));
    EXPECT_EQ(level.hi, glm::vec2(1.0f));
}

TEST(ShadowReach, BoxesOverlapOnlyWhenTheyShareSomeOfThePicture) {
    const ScreenBox a{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    EXPECT_TRUE(a.Overlaps({{0.4f, 0.4f}, {0.9f, 0.9f}}));
    EXPECT_TRUE(a.Overlaps({{-0.1f, -0.1f}, {0.1f, 0.1f}}));
    // This box and the next are each apart from a along one axis only, while their extents on the
    // other axis coincide or overlap, so either axis alone must be enough to separate them.
    EXPECT_FALSE(a.Overlaps({{0.6f, -0.5f}, {0.9f, 0.5f}}));
    EXPECT_FALSE(a.Overlaps({{-0.5f, 0.6f}, {0.5f, 0.9f}}));
    EXPECT_FLOAT_EQ(a.Area(), 1.0f);
    EXPECT_FLOAT_EQ(ScreenBox{}.Area(), 0.0f);
}

TEST(ShadowReach, HeightRangeFollowsTheBoxThroughItsTransform) {
    // The box is 2 wide, 0.5 high and 4 long, so a mix-up of axes shows in the result. Stood on
    // its end, its length becomes its height and gives -2 to 2.
    const glm::vec3 lo(-1.0f, 0.0f, -2.0f);
    const glm::vec3 hi(1.0f, 0.5f, 2.0f);
    struct Case {
        const char* what;
        glm::mat4 model;
        float low;
        float high;
    };
    const glm::mat4 one(1.0f);
    const Case cases[] = {
        {"as made", one, 0.0f, 0.5f},
        {"raised", glm::translate(one, glm::vec3(5, 2, -3)), 2.0f, 2.5f},
        {"stood on its end", glm::rotate(one, glm::radians(90.0f), glm::vec3(1, 0, 0)), -2.0f,
         2.0f},
        {"twice as tall", glm::scale(one, glm::vec3(1, 2, 1)), 0.0f, 1.0f},
        {"turned about the vertical", glm::rotate(one, glm::radians(37.0f), glm::vec3(0, 1, 0)),
         0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        const auto [low, high] = HeightRange(lo, hi, c.model);
        // The tolerance is needed because the cosine of 90° in floats is not quite zero.
        EXPECT_NEAR(low, c.low, 1e-5f) << c.what;
        EXPECT_NEAR(high, c.high, 1e-5f) << c.what;
    }
}
