/*
 * Checks culling by bounding spheres: a sphere is made from a mesh's points, carried into the
 * world by the model matrix and held against the planes of a view-projection matrix. A sphere that
 * only partly reaches into view has to be kept, or visible objects would vanish at the picture's
 * edge.
 */
#include "engine/render/Frustum.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

using engine::BoundingSphere;
using engine::Frustum;
using engine::Sphere;
using engine::Transformed;

TEST(Frustum, KeepsWhatTheCameraMaySeeAndDropsTheRest) {
    // The game's left-handed camera at the origin looking along +z, and the sun's
    // right-handed orthographic box looking down at the ground.
    const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(60.0f), 0.5625f, 0.3f, 200.0f);
    // The up vector is z because this view looks straight down, where y would be parallel to the
    // line of sight and give no orientation.
    const glm::mat4 sun = glm::ortho(-24.0f, 24.0f, -24.0f, 24.0f, 0.5f, 160.0f) *
                          glm::lookAt(glm::vec3(0, 60, 0), glm::vec3(0), glm::vec3(0, 0, 1));
    struct Case {
        const char* what;
        const glm::mat4& viewProj;
        Sphere sphere;
        bool shown;
    };
    // At z = 10 the camera sees 10 * tan(30°) * 0.5625 = 3.25 to each side. The centre at 4.5 is
    // about 1.19 from the slanted side plane, within its radius of 1.5; the one at 5.5 is about
    // 2.14 away.
    const Case cases[] = {
        {"straight ahead", camera, {{0, 0, 10}, 0.5f}, true},
        {"behind the camera", camera, {{0, 0, -10}, 0.5f}, false},
        {"beyond the far plane", camera, {{0, 0, 210}, 0.5f}, false},
        {"far off to the side", camera, {{50, 0, 10}, 0.5f}, false},
        {"its edge reaches into view", camera, {{4.5f, 0, 10}, 1.5f}, true},
        {"just past the edge", camera, {{5.5f, 0, 10}, 1.5f}, false},
        {"on the ground under the sun", sun, {{20, 0, -20}, 1.0f}, true},
        {"outside the shadowed square", sun, {{30, 0, 0}, 1.0f}, false},
        {"a long shape's sphere over the edge", sun, {{25, 0, 0}, 2.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Frustum(c.viewProj).MayShow(c.sphere), c.shown) << c.what;
    }
}

TEST(Frustum, SpheresEncloseTheMeshWhereverItIsPlaced) {
    // Two opposite corners already fix the bounds; the third point pulls the average off centre,
    // so a centre taken as the mean of the points would fail.
    const std::vector<glm::vec3> cube = {
        {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}};
    const Sphere local = BoundingSphere(cube);
    EXPECT_EQ(local.centre, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(local.radius, 0.5f * std::sqrt(3.0f));

    // A track 40 long, moved and turned: its far corner stays inside the sphere.
    const glm::mat4 model = glm::scale(
        glm::rotate(glm::translate(glm::mat4(1.0f), {5, 0, 2}), glm::radians(30.0f), {0, 1, 0}),
        {40, 1, 12});
    // The corner is about 20.9 from the centre, so the radius has to grow with the longest axis:
    // 0.866 * 12 = 10.4 would leave it outside.
    const Sphere placed = Transformed(local, model);
    const glm::vec3 corner = glm::vec3(model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_LE(glm::length(corner - placed.centre), placed.radius + 1e-4f);
    EXPECT_EQ(BoundingSphere(std::vector<glm::vec3>{}).radius, 0.0f);
}
