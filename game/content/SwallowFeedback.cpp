/*
 * Turns each enemy touch into effects and keeps the timing of a run of quick swallows. The touch
 * handler updates the count and the time of the last swallow before anything else, because the
 * pitch and the label read them afterwards. Update then works only on the combo label, shrinking
 * it to normal size and hiding it when the window closes.
 */
#include "game/content/SwallowFeedback.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Haptics.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/audio_ui/SoundPlayer.h"
#include "sdk/CameraShake.h"

namespace {
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwellScale = 0.5f;  // the label starts this much larger and settles
}  // namespace

engine::Color SwallowFeedback::BodyColour(const engine::GameObject& enemy) {
    const auto* filter = enemy.GetComponent<engine::MeshFilter>();
    const auto* look = enemy.GetComponent<engine::MeshRenderer>();
    const engine::Color tint =
        look && look->sharedMaterial() ? look->sharedMaterial()->color() : engine::Color::White();
    if (!filter || !filter->mesh || filter->mesh->colors.empty()) {
        return tint;
    }
    // Counts vertices by exact colour, so a body of 300 brown vertices outvotes 40 black ones for
    // the eyes. On a tie the colour that sorts first in the map wins.
    std::map<std::tuple<float, float, float>, int> counts;
    for (const glm::vec3& c : filter->mesh->colors) {
        ++counts[{c.r, c.g, c.b}];
    }
    const auto& [body, n] =
        *std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [r, g, b] = body;
    return {r * tint.r, g * tint.g, b * tint.b, tint.a};
}

float SwallowFeedback::popPitch() const {
    // With the default step a lone swallow plays at 1.0 and the third at 1.16; from the ninth on,
    // 1.64 is cut to 1.6.
    return std::min(1.0f + pitchStep * static_cast<float>(std::max(count_ - 1, 0)), highestPitch);
}

void SwallowFeedback::Start() {
    if (combo) {
        combo->gameObject().SetActive(false);
    }
}

void SwallowFeedback::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Enemy")) {
        return;
    }
    const float now = engine::Time::time();
    // A gap of exactly comboWindow starts again at 1, matching the >= test with which Update hides
    // the label.
    count_ = count_ > 0 && now - lastAt_ < comboWindow ? count_ + 1 : 1;
    lastAt_ = now;

    if (fall) {
        fall->Drop(other);
    }
    if (burst) {
        glm::vec3 at = other.transform().position();
        // Keeps the burst's own height and follows the enemy only across the ground.
        at.y = burst->transform().position().y;
        burst->transform().SetPosition(at);
        burst->Emit(burstCount, BodyColour(other));
    }
    if (popup) {
        glm::vec3 ground = other.transform().position();
        ground.y = 0.0f;
        popup->Show(ground, "+1");
    }
    if (SoundPlayer::CuesOn()) {
        if (audio && pop) {
            audio->PlayOneShot(pop, 1.0f, popPitch());
        }
        engine::Haptics::Vibrate(buzzMilliseconds);
    }
    CameraShake::Instance().shakeOnce(kickMagnitude, 8.0f, 0.02f, 0.3f);

    if (combo && count_ >= 2) {
        combo->text = "连吞 x" + std::to_string(count_);
        combo->gameObject().SetActive(true);
        swell_ = kSwellSeconds;
    }
}

void SwallowFeedback::Update() {
    if (!combo || !combo->gameObject().activeSelf()) {
        return;
    }
    if (engine::Time::time() - lastAt_ >= comboWindow) {
        combo->gameObject().SetActive(false);
        return;
    }
    swell_ = std::max(0.0f, swell_ - engine::Time::deltaTime());
    // Falls linearly from 1.5 at the start, through 1.25 with half the time left, to 1.
    const float scale = 1.0f + kSwellScale * swell_ / kSwellSeconds;
    combo->transform().SetLocalScale({scale, scale, 1.0f});
}
