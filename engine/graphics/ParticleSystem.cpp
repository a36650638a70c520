/*
 * Runs a particle emitter as a clock plus a list. Each Simulate call first ages, moves and culls
 * the particles already out, then walks the cycle clock over the elapsed time, emitting rate and
 * burst particles for each stretch. Emission passes through the coloured Emit, which enforces the
 * particle limit and draws directions from one private random stream. playing_ and emitting_ are
 * separate because a one-shot system still plays while its last particles live.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectReader.h"
#include "engine/core/World.h"
#include "engine/graphics/GraphicsSystem.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this is taken as this long, so a zero duration cannot spin forever.
constexpr float kMinDuration = 0.01f;
}  // namespace

void ParticleSystem::Play() {
    if (playing_) {
        return;
    }
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

float ParticleSystem::Random01() {
    if (!seeded_) {
        // Seed 0 becomes 1 because xorshift never leaves a zero state. The seed is read at the
        // first draw only, so changing it later has no effect.
        random_ = seed == 0 ? 1u : seed;
        seeded_ = true;
    }
    // xorshift32: the same stream on every compiler and library.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in 0 up to but not including 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    Emit(count, startColor);
}

void ParticleSystem::Emit(int count, const Color& color) {
    // Zero when maxParticles was lowered below the live count; a negative count simply emits
    // nothing.
    const int room = std::max(0, maxParticles - particleCount());
    count = std::min(count, room);
    const glm::vec3 origin = transform().position();
    const glm::quat rotation = transform().rotation();
    const float maxTilt = glm::radians(std::clamp(coneAngle, 0.0f, 180.0f));
    for (int i = 0; i < count; ++i) {
        // Uniform over the spherical cap of the cone.
        const float cosTilt = 1.0f - Random01() * (1.0f - std::cos(maxTilt));
        const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
        const float turn = 2.0f * std::numbers::pi_v<float> * Random01();
        const glm::vec3 local{sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn)};
        Particle p;
        p.position = origin;
        p.velocity = rotation * local * startSpeed;
        p.size = startSize;
        p.startColor = color;
        p.color = color;
        p.lifetime = std::max(startLifetime, 0.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float seconds) {
    const glm::vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        if (!colorOverLifetime.empty() && p.lifetime > 0.0f) {
            const Color tint = Sample(colorOverLifetime, p.age / p.lifetime);
            const Color& c = p.startColor;
            p.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        }
    }
    // Culling comes last, so a lifetime of 0 ends at the first ageing.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Emits for the half-open stretch from..to, so a burst on the boundary of two steps fires once. At
// rate 10, a step of 0.25 s makes 2.5: two go out and 0.5 carries, and the next such step emits
// three.
void ParticleSystem::EmitOver(float from, float to) {
    rateCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    int count = static_cast<int>(whole);
    for (const ParticleBurst& burst : bursts) {
        if (burst.time >= from && burst.time < to) {
            count += std::max(burst.count, 0);
        }
    }
    Emit(count);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Ageing precedes emission, so new particles stay at the emitter with age 0 until the next
    // call.
    Age(seconds);
    const float cycle = std::max(duration, kMinDuration);
    float left = seconds;
    while (emitting_ && left > 0.0f) {
        // Steps stop at the cycle's end: with a 5 s loop at 4.8, a 0.5 s frame covers 4.8 to 5.0,
        // then 0 to 0.3. The inner max covers a duration shortened below the current clock.
        const float step = std::min(left, std::max(0.0f, cycle - cycleTime_));
        EmitOver(cycleTime_, cycleTime_ + step);
        cycleTime_ += step;
        left -= step;
        if (cycleTime_ >= cycle) {
            if (looping) {
                cycleTime_ = 0.0f;
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::OnEnable() {
    if (auto* system = world().GetSystem<GraphicsSystem>()) {
        system->Add(*this);
    }
    // OnDisable leaves the playing state alone, so a system still playing resumes its old cycle
    // here.
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    if (auto* system = world().GetSystem<GraphicsSystem>()) {
        system->Remove(*this);
    }
}

void FieldCodec<ParticleBurst>::Read(const Value& v, FieldContext& ctx, ParticleBurst& out) {
    ObjectReader in(v, ctx, {"time", "count"});
    in.Require("time", out.time);
    in.Require("count", out.count);
}

}  // namespace engine
