#include "engine/render/ShadowRegion.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

using engine::HeightRange;
using engine::ShadowRegion;
using engine::TexelRect;

namespace {

constexpr int kMap = 1024;

// The game's view: the camera high behind the ball looking down the track (left-handed, as the
// game camera's projection is), the sun's square around where it looks.
struct View {
    glm::mat4 camera;
    glm::mat4 sun;
};

View GameView() {
    const glm::vec3 eye(-6, 16, 0);
    const glm::vec3 looksAt(10, 0, 0);
    const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 200.0f) *
                             glm::lookAtLH(eye, looksAt, glm::vec3(0, 1, 0));
    const glm::vec3 towardsSun = glm::normalize(glm::vec3(-0.35f, 1.0f, -0.45f));
    const glm::mat4 sun = glm::ortho(-24.0f, 24.0f, -24.0f, 24.0f, 0.5f, 160.0f) *
                          glm::lookAt(looksAt + towardsSun * 60.0f, looksAt, glm::vec3(0, 1, 0));
    return {camera, sun};
}

}  // namespace

TEST(ShadowRegion, HoldsEveryTexelThePictureCanReadAndLittleMore) {
    const View view = GameView();
    const float low = -1.0f;
    const float high = 3.0f;
    const int margin = 2;
    const TexelRect region = ShadowRegion(view.camera, view.sun, low, high, kMap, margin);
    ASSERT_FALSE(region.empty());
    // Every point the camera can show between the two heights: along the lines of sight through
    // a grid of points of the picture, from the near plane to the far one.
    const glm::mat4 toWorld = glm::inverse(view.camera);
    const auto at = [&](float x, float y, float z) {
        const glm::vec4 h = toWorld * glm::vec4(x, y, z, 1.0f);
        return glm::vec3(h) / h.w;
    };
    int inSlab = 0;
    constexpr int kSteps = 24;
    constexpr int kAlong = 2000;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            const float x = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
            const float y = -1.0f + 2.0f * static_cast<float>(j) / kSteps;
            const glm::vec3 near = at(x, y, -1.0f);
            const glm::vec3 far = at(x, y, 1.0f);
            for (int k = 0; k <= kAlong; ++k) {
                const glm::vec3 world = glm::mix(near, far, static_cast<float>(k) / kAlong);
                if (world.y < low || world.y > high) {
                    continue;
                }
                ++inSlab;
                const glm::vec2 onMap =
                    (glm::vec2(view.sun * glm::vec4(world, 1.0f)) * 0.5f + 0.5f) * float(kMap);
                const int x = static_cast<int>(std::floor(onMap.x));
                const int y = static_cast<int>(std::floor(onMap.y));
                if (x < 0 || y < 0 || x >= kMap || y >= kMap) {
                    continue;  // off the map: the sampler reads its clamped edge, drawn or not
                }
                EXPECT_GE(x, region.x + std::min(margin, x)) << world.x << "," << world.z;
                EXPECT_LT(x, region.x + region.width - std::min(margin, kMap - 1 - x));
                EXPECT_GE(y, region.y + std::min(margin, y));
                EXPECT_LT(y, region.y + region.height - std::min(margin, kMap - 1 - y));
            }
        }
    }
    EXPECT_GT(inSlab, 100);
    // The point of it: the camera's view covers well under the whole square.
    EXPECT_LT(region.width * region.height, kMap * kMap * 6 / 10);
}

TEST(ShadowRegion, IsEmptyWhenTheCameraSeesNothingAtThoseHeights) {
    const View view = GameView();
    // The camera is 16 up and looks down: nothing between 40 and 50 high is in its view.
    EXPECT_TRUE(ShadowRegion(view.camera, view.sun, 40.0f, 50.0f, kMap).empty());
    // A flat world (one height) still has its texels.
    EXPECT_FALSE(ShadowRegion(view.camera, view.sun, 0.0f, 0.0f, kMap).empty());
}

TEST(ShadowRegion, HeightRangeFollowsTheBoxThroughItsTransform) {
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
        EXPECT_NEAR(low, c.low, 1e-5f) << c.what;
        EXPECT_NEAR(high, c.high, 1e-5f) << c.what;
    }
}
