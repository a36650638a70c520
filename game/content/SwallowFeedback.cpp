/*
 * Answers each enemy entering the trigger with particles, a sound, a camera kick and a combo
 * count. OnTriggerEnter sets the count, the swallow time and the swell time left. Update then
 * shrinks the label frame by frame and hides it when the combo window closes.
 */
#include "game/content/SwallowFeedback.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio_ui/SoundPlayer.h"
#include "sdk/CameraShake.h"

namespace {
constexpr float kSwellSeconds = 0.25f;
constexpr float kSwellScale = 0.5f;  // the label starts this much larger and settles
}  // namespace

void SwallowFeedback::Start() {
    if (combo) {
        combo->gameObject().SetActive(false);
    }
}

void SwallowFeedback::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Enemy")) {
        return;
    }
    if (burst) {
        glm::vec3 at = other.transform().position();
        // Keeps the burst's own height, so only x and z follow the enemy.
        at.y = burst->transform().position().y;
        burst->transform().SetPosition(at);
        burst->Emit(burstCount);
    }
    if (audio && pop && SoundPlayer::CuesOn()) {
        audio->PlayOneShot(pop);
    }
    CameraShake::Instance().shakeOnce(kickMagnitude, 8.0f, 0.02f, 0.3f);

    const float now = engine::Time::time();
    // With a window of 1.5, swallows at 10.0, 11.0 and 12.6 count 1, 2, 1, because the last gap is
    // 1.6.
    count_ = count_ > 0 && now - lastAt_ < comboWindow ? count_ + 1 : 1;
    lastAt_ = now;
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
    // Falls from 1.5 to 1 as the swell runs out: with 0.1 s left it is 1 + 0.5 * 0.1 / 0.25 = 1.2.
    const float scale = 1.0f + kSwellScale * swell_ / kSwellSeconds;
    combo->transform().SetLocalScale({scale, scale, 1.0f});
}
