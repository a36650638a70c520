/*
 * Runs shakes frame by frame and checks the offset they put on the camera. Two tests go through
 * the shared instance and a CameraShaker on a real camera object; the last samples separate
 * CameraShake objects directly, without a camera.
 */
#include "sdk/CameraShake.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "sdk/CameraShaker.h"
#include "tests/sdk/SdkFixture.h"

using CameraShakeTest = SdkFixture;

TEST_F(CameraShakeTest, TheCameraShakesAndReturnsExactlyToRest) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.AddComponent<CameraShaker>();
    const glm::vec3 rest{0.3f, 12.5f, -7.25f};
    const glm::quat restRotation = engine::Transform::EulerToQuat({35.0f, 0.0f, 0.0f});
    camera.transform().SetLocalPosition(rest);
    camera.transform().SetLocalRotation(restRotation);
    world.Step();
    engine::Time::SetTimeScale(0.0f);  // a lost level may pause the game; the shake still ends
    CameraShake::Instance().shakeOnce(4, 4, 0.1f, 1);
    float largest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        largest = std::max(largest, glm::length(camera.transform().localPosition() - rest));
    }
    EXPECT_GT(largest, 0.05f) << "a visible shake";
    // The limit comes to 4 * 0.15 * 1.8 = 1.08, where 4 is the first argument of shakeOnce.
    EXPECT_LT(largest, 4 * 0.15f * 1.8f);
    world.RunFrames(10);
    EXPECT_EQ(CameraShake::Instance().activeShakes(), 0);
    // Compared exactly, not nearly: rounding left over from adding and removing offsets would fail
    // here.
    EXPECT_EQ(camera.transform().localPosition(), rest);
    EXPECT_EQ(camera.transform().localRotation(), restRotation);
}

TEST_F(CameraShakeTest, AGameThatMovesTheCameraKeepsItsOwnPoseAsRest) {
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.AddComponent<CameraShaker>();
    CameraShake::Instance().shakeOnce(4, 4, 0.0f, 0.5f);
    world.RunFrames(10);
    const glm::vec3 follow{1.0f, 2.0f, 3.0f};
    camera.transform().SetLocalPosition(follow);  // the follow camera places it
    world.RunFrames(40);
    EXPECT_EQ(camera.transform().localPosition(), follow);
}

TEST_F(CameraShakeTest, ShakesAddUp) {
    CameraShake alone, second, both;
    alone.shakeOnce(4, 4, 0.5f, 1);
    // The zero shake adds no offset; it only uses up the first seed.
    second.shakeOnce(0, 4, 0.5f, 1);  // same seeds as the second shake of `both`
    second.shakeOnce(2, 7, 0.0f, 2);
    both.shakeOnce(4, 4, 0.5f, 1);
    both.shakeOnce(2, 7, 0.0f, 2);
    for (int frame = 1; frame <= 150; ++frame) {
        engine::Time::AdvanceFrame(1.0f / 60.0f);
        const CameraShake::Offset a = alone.Sample(), b = second.Sample(), sum = both.Sample();
        EXPECT_EQ(sum.position, a.position + b.position) << frame;
        EXPECT_EQ(sum.rotation, a.rotation + b.rotation) << frame;
        // Frame 100 is 100/60 = 1.67 s: past 0.5 + 1 = 1.5 s for the first shake, short of 2 s for
        // the other. Frame 150, at 2.5 s, is past both.
        if (frame == 100) {
            EXPECT_EQ(alone.activeShakes(), 0);
            EXPECT_EQ(both.activeShakes(), 1);  // the 2 s one is still fading
        }
    }
    EXPECT_EQ(both.activeShakes(), 0);
}
