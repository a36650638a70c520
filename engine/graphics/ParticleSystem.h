#pragma once
// ParticleSystem: emits particles from its object's position into the world, in a cone around
// the object's up axis, and moves them until their lifetime ends. Simulated every frame on
// scaled time by the GraphicsSystem (animate phase); the window draws particles() as
// camera-facing squares of their size and colour.
//
// Contract:
// - Play starts a cycle of `duration` seconds from its start (it does nothing while playing);
//   a looping system begins a new cycle at the end of each, one played once stops emitting.
//   While emitting it emits `rateOverTime` particles a second (fractions carry over) and each
//   burst's `count` particles when the cycle's clock passes the burst's `time`.
// - Stop ends emission at once; particles already out live out their lifetime. Clear removes
//   them. isPlaying is true from Play until Stop, or, played once, until the cycle has ended and
//   the last particle is gone.
// - A particle starts with startSpeed, startSize and startColor (or the colour Emit was given);
//   its colour is that colour times colorOverLifetime at its age / lifetime (unchanged when that
//   gradient is empty); gravity
//   pulls it by 9.81 m/s^2 times gravityModifier.
// - At most maxParticles live at a time; emission beyond that is dropped.
// - The same seed, settings and frame times give the same particles (its own random stream).
// - With playOnAwake it plays whenever its object becomes active.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Keyframes.h"

namespace engine {

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 0;
};

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};
    float size = 1.0f;
    Color startColor;  // what it was emitted with
    Color color;
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Component {
  public:
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor;
    float gravityModifier = 0.0f;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    std::vector<Keyframe<Color>> colorOverLifetime;
    float coneAngle = 25.0f;  // degrees from the up axis
    int maxParticles = 1000;
    std::uint32_t seed = 1;

    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles at once from where the object stands now, playing or not (within
    // maxParticles); they live out their lifetime wherever the object goes next.
    void Emit(int count);
    // The same, the particles starting with `color` instead of startColor.
    void Emit(int count, const Color& color);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Moves the simulation on by `seconds` of game time; called by the GraphicsSystem.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Age(float seconds);
    void EmitOver(float from, float to);
    float Random01();

    std::vector<Particle> particles_;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::uint32_t random_ = 0;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
};

template <>
struct FieldCodec<ParticleBurst> {
    static void Read(const Value& v, FieldContext& ctx, ParticleBurst& out);
};

}  // namespace engine
