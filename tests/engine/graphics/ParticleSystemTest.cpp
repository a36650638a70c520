/*
 * Checks when particles are emitted, how they age, move and take colour, and when a system counts
 * as playing. Each test takes a silent system from the fixture, sets its fields, starts it with
 * Play or Emit, and advances the world in fixed steps so that the counts can be worked out by
 * hand. A step ages the particles already alive, and those emitted during it start with age zero
 * at its end. Time scale and the type registry are process-wide, which is why the fixture resets
 * state first.
 */
#include "engine/graphics/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ProcessState::ResetAll();
        // Graphics is installed in the world before a test creates its first object, so it is
        // there for all the systems under test.
        InstallGraphics(world);
    }
    // Returns a system that is stopped, empty and has no steady rate, so a test sees only the
    // particles it asks for. The reference belongs to the object in the world.
    ParticleSystem& Make(const char* name = "Fx") {
        GameObject& o = world.CreateObject(name);
        auto* p = o.AddComponent<ParticleSystem>();
        p->Stop();  // playOnAwake started it with the defaults
        p->Clear();
        p->rateOverTime = 0.0f;
        return *p;
    }
    World world;
};

TEST_F(ParticleSystemTest, BurstsAndRateEmitOnTheCyclesClock) {
    ParticleSystem& p = Make();
    p.duration = 1.0f;
    p.rateOverTime = 10.0f;
    // Longer than the 3 seconds simulated, so no particle dies and the counts only grow.
    p.startLifetime = 10.0f;
    p.bursts = {{0.0f, 5}, {0.5f, 3}};
    p.Play();
    world.Step(0.25f);
    EXPECT_EQ(p.particleCount(), 5 + 2);  // burst at 0, 2.5 from the rate (the half carries)
    world.Step(0.25f);
    // A frame includes its start time but not its end. The frame from 0.25 to 0.5 adds three from
    // the rate, 2.5 plus the carried half, and leaves the burst at 0.5 alone.
    EXPECT_EQ(p.particleCount(), 5 + 5);  // the burst at 0.5 falls in the next frame
    world.Step(0.5f);
    // The frame from 0.5 to 1 adds the burst of 3 and five from the rate, 18 in all.
    EXPECT_EQ(p.particleCount(), 5 + 3 + 10);
    world.Step(2.0f);  // two more looping cycles in one frame: each burst once per cycle
    // Each full cycle adds 18, so the total becomes 54.
    EXPECT_EQ(p.particleCount(), 18 + 2 * (5 + 3 + 10));
}

TEST_F(ParticleSystemTest, PlayedOnceStopsEmittingAndEndsWithItsLastParticle) {
    ParticleSystem& p = Make();
    p.looping = false;
    p.duration = 1.0f;
    p.startLifetime = 0.5f;
    p.bursts = {{0.9f, 4}};
    p.Play();
    // One frame spans the whole cycle, so the burst at 0.9 must still be found inside it.
    world.Step(1.0f);
    EXPECT_EQ(p.particleCount(), 4);
    EXPECT_FALSE(p.isEmitting());
    // Emission is over, but a system that ran out by itself counts as playing while particles
    // remain.
    EXPECT_TRUE(p.isPlaying());
    world.Step(0.5f);
    // The particles have reached age 0.5, equal to their lifetime, and that already ends them.
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
    // Without looping, more time must not start another cycle.
    world.Step(1.0f);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesLiveOut) {
    ParticleSystem& p = Make();
    p.rateOverTime = 100.0f;
    p.startLifetime = 1.0f;
    p.Play();
    p.Play();  // no restart while playing
    world.Step(0.5f);
    const int out = p.particleCount();
    // 100 per second for 0.5 seconds gives 50; the second Play neither doubles nor restarts it.
    EXPECT_EQ(out, 50);
    p.Stop();
    // After an explicit Stop, isPlaying is false at once, although 50 particles are still alive.
    EXPECT_FALSE(p.isPlaying());
    world.Step(0.25f);
    EXPECT_EQ(p.particleCount(), out);
    // 0.25 + 0.75 brings the particles to their lifetime of 1.
    world.Step(0.75f);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAgeAndTakeTheirColourOverLife) {
    ParticleSystem& p = Make();
    p.transform().SetPosition({1, 2, 3});
    // With no spread, the particle flies straight along +y, so its position can be predicted
    // exactly.
    p.coneAngle = 0.0f;
    p.startSpeed = 4.0f;
    p.startSize = 0.3f;
    p.startLifetime = 2.0f;
    p.startColor = {1, 0.5f, 1, 1};
    p.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {0, 1, 1, 0}}};
    p.bursts = {{0.0f, 1}};
    p.Play();
    world.Step(0.5f);  // emitted at the end of this frame
    world.Step(1.0f);
    ASSERT_EQ(p.particleCount(), 1);
    const Particle& q = p.particles()[0];
    // Only the second step moves it: 4 units per second for 1 second from y = 2.
    EXPECT_FLOAT_EQ(q.position.y, 2.0f + 4.0f);
    EXPECT_FLOAT_EQ(q.position.x, 1.0f);
    EXPECT_FLOAT_EQ(q.size, 0.3f);
    EXPECT_FLOAT_EQ(q.color.r, 0.5f);  // half way: tint 0.5, times start 1
    // The gradient keeps green at 1, so the 0.5 comes from startColor; alpha is halved by the
    // gradient.
    EXPECT_FLOAT_EQ(q.color.g, 0.5f);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
}

// A burst emitted with its own colour keeps it over its life, whatever startColor becomes.
TEST_F(ParticleSystemTest, ParticlesEmittedWithAColourKeepItOverTheirLife) {
    ParticleSystem& p = Make();
    p.startLifetime = 2.0f;
    p.colorOverLifetime = {{0.0f, {1, 1, 1, 1}}, {1.0f, {1, 1, 1, 0}}};
    // Emit works without Play, and the step below still ages these particles.
    p.Emit(1, {0.2f, 0.8f, 0.4f, 1});
    p.Emit(1);
    // Changed after both emissions, to show that particles store their start colour instead of
    // reading the field each frame.
    p.startColor = {1, 0, 0, 1};
    world.Step(1.0f);
    ASSERT_EQ(p.particleCount(), 2);
    EXPECT_FLOAT_EQ(p.particles()[0].color.g, 0.8f);
    // At age 1 of 2 the gradient's alpha is 0.5; it still applies on top of the particle's own
    // colour.
    EXPECT_FLOAT_EQ(p.particles()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(p.particles()[1].color.g, 1.0f);  // the startColor it was emitted with
}

TEST_F(ParticleSystemTest, CapAndTimeScaleAndDeterminism) {
    ParticleSystem& a = Make("A");
    ParticleSystem& b = Make("B");
    for (ParticleSystem* p : {&a, &b}) {
        p->seed = 7;
        p->maxParticles = 20;
        p->rateOverTime = 30.0f;
        p->startLifetime = 100.0f;
        p->Play();
    }
    // Scaled time stands still, so a full second of stepping emits nothing.
    Time::SetTimeScale(0.0f);
    world.Step(1.0f);
    EXPECT_EQ(a.particleCount(), 0);
    Time::SetTimeScale(1.0f);
    world.Step(0.5f);
    world.Step(0.5f);
    // 30 per second would give 15 and then 30; the cap holds the count at 20.
    EXPECT_EQ(a.particleCount(), 20);
    ASSERT_EQ(b.particleCount(), 20);
    for (int i = 0; i < 20; ++i) {
        // Equal seeds give equal velocities although both systems run side by side, so neither may
        // draw from a random sequence shared with the other.
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
    }
    // Guards against passing the check above with one constant velocity.
    EXPECT_NE(a.particles()[0].velocity, a.particles()[1].velocity);
}

TEST_F(ParticleSystemTest, SceneFieldsAndPlayOnAwake) {
    RegisterEngineTypes(TypeRegistry::Global());
    world.LoadDocumentNow(
        ParseJson(R"({"objects": [{"name": "Win", "components": [{"type": "ParticleSystem",
        "fields": {"bursts": [{"time": 0, "count": 12}], "rateOverTime": 0, "looping": false,
                   "colorOverLifetime": [{"time": 0, "value": "#ff0000"}]}}]}]})",
                  "fx.json"),
        "fx.json");
    ParticleSystem& p = *world.Find("Win")->GetComponent<ParticleSystem>();
    // The JSON does not mention playOnAwake, so this also checks that it is on by default.
    EXPECT_TRUE(p.isPlaying());
    world.Step();
    EXPECT_EQ(p.particleCount(), 12);
    // The misspelt "cont" sits inside a list entry: unknown keys are refused in nested values too.
    EXPECT_THROW(world.LoadDocumentNow(ParseJson(R"({"objects": [{"name": "W", "components": [
        {"type": "ParticleSystem", "fields": {"bursts": [{"time": 0, "cont": 1}]}}]}]})",
                                                 "bad.json"),
                                       "bad.json"),
                 SceneError);
}

}  // namespace
