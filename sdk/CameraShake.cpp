/*
 * Mixes the live camera shakes into one position and one rotation offset. shakeOnce stores a shake
 * with its start time, influences and noise seed; Sample derives the offsets from each shake's
 * age, so nothing has to be advanced per frame. The shakes live in an object kept in the process
 * state, which Instance hands out.
 */
#include "sdk/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "sdk/SdkBackend.h"

namespace {

// Smooth 1D gradient noise in about [-1, 1], zero at whole numbers.
float Noise(float x) {
    // Hashes a whole number into a slope: the low 16 bits, 0 to 65535, divided by 32767.5 and less
    // 1 give -1 to 1.
    const auto gradient = [](std::int32_t i) {
        auto h = static_cast<std::uint32_t>(i) * 0x27d4eb2dU;
        h ^= h >> 15;
        h *= 0x85ebca6bU;
        h ^= h >> 13;
        return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
    };
    const float cell = std::floor(x);
    const float t = x - cell;
    const auto i = static_cast<std::int32_t>(cell);
    // Goes from 0 at t = 0 to 1 at t = 1 with zero slope at both ends, so neighbouring cells join
    // smoothly.
    const float fade = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    const float a = gradient(i) * t;
    const float b = gradient(i + 1) * (t - 1.0f);
    return 2.0f * (a + (b - a) * fade);
}

glm::vec3 NoiseVector(float x, float seed) {
    // The fixed shifts read distant stretches of the same noise, so the three axes do not move in
    // step.
    return {Noise(x + seed), Noise(x + seed + 31.7f), Noise(x + seed + 67.3f)};
}

}  // namespace

namespace {
struct Holder {
    std::unique_ptr<CameraShake> shake = std::make_unique<CameraShake>();
};
}  // namespace

CameraShake& CameraShake::Instance() {
    return *engine::ProcessState::Get<Holder>().shake;
}

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    PublisherSdk::SdkBackend::Instance().journal().Record(
        "CameraShake", "shakeOnce", {magnitude, roughness, fadeInTime, fadeOutTime});
    // A NaN or infinite fade time would never satisfy the expiry test in Sample, and the shake
    // would stay in the list.
    const bool finite = std::isfinite(magnitude) && std::isfinite(roughness) &&
                        std::isfinite(fadeInTime) && std::isfinite(fadeOutTime);
    if (!finite) {
        engine::Log::Warning("CameraShake: shakeOnce needs finite numbers; the shake is skipped");
        return;
    }
    // The influences are copied, so changing them later leaves running shakes alone. Seeds lie
    // 101.3 apart, which gives overlapping shakes different noise.
    shakes_.push_back({magnitude, std::max(roughness, 0.0f), std::max(fadeInTime, 0.0f),
                       std::max(fadeOutTime, 0.0f), positionInfluence, rotationInfluence,
                       engine::Time::realtimeAsDouble(), 101.3f * static_cast<float>(++started_)});
}

CameraShake::Offset CameraShake::Sample() {
    const double now = engine::Time::realtimeAsDouble();
    // Finished shakes go first, since past its end a shake's fade below would drop under zero.
    std::erase_if(shakes_,
                  [&](const Shake& s) { return now - s.startedAt >= s.fadeIn + s.fadeOut; });
    Offset sum;
    for (const Shake& s : shakes_) {
        const auto age = static_cast<float>(now - s.startedAt);
        // With fadeIn 0.5 and fadeOut 1, an age of 0.25 gives 0.5 on the way in and an age of 1
        // gives 0.5 on the way out.
        const float fade = age < s.fadeIn ? age / s.fadeIn : 1.0f - (age - s.fadeIn) / s.fadeOut;
        const glm::vec3 noise = NoiseVector(age * s.roughness, s.seed) * (s.magnitude * fade);
        sum.position += noise * s.positionInfluence;
        sum.rotation += noise * s.rotationInfluence;
    }
    return sum;
}
