/*
 * Rolls the ball along x each frame and turns its trigger contacts into a win or a loss reported
 * to LevelHost. The time left in shieldLeft_ links the parts: SecondChance fills it, Update drains
 * it through WearShield, and OnTriggerEnter ignores enemies while it is above zero.
 */
#include "game/gameplay/DefencePlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gameplay/LevelHost.h"
#include "sdk/CameraShake.h"

namespace {
constexpr float kStartX = -1.95f;
constexpr float kRollSpeed = 4.0f;
constexpr float kSpinDegrees = -150.0f;
constexpr float kBlinkPeriod = 0.25f;  // shown for half of it, hidden for the other half
}  // namespace

void DefencePlayer::Start() {
    glm::vec3 position = transform().position();
    position.x = kStartX;
    transform().SetPosition(position);
}

void DefencePlayer::SecondChance() {
    shieldLeft_ = shieldSeconds;
    if (Shield) {
        Shield->SetActive(true);
    }
}

void DefencePlayer::WearShield(float dt) {
    if (!shielded()) {
        return;
    }
    shieldLeft_ -= dt;
    // The remaining time drives the blink: with 0.70 left the remainder is 0.20, so the shield
    // shows; with 0.60 it is 0.10, below 0.125, so it hides. The frame that reaches zero also
    // hides it, since later frames return early.
    if (Shield) {
        const bool blinkedOut = shieldLeft_ < kShieldBlinkSeconds &&
                                std::fmod(shieldLeft_, kBlinkPeriod) < 0.5f * kBlinkPeriod;
        Shield->SetActive(shielded() && !blinkedOut);
    }
}

void DefencePlayer::Update() {
    const float dt = engine::Time::deltaTime();
    // Runs before the control and menu checks, so the shield keeps draining while the ball is held
    // still.
    WearShield(dt);
    if (!allowControl || LevelHost::ActorsWait(missingInUpdate_, *this)) {
        return;
    }
    glm::vec3 position = transform().position();
    position.x += kRollSpeed * dt;
    transform().SetPosition(position);
    transform().Rotate({0.0f, 0.0f, kSpinDegrees * dt}, engine::Space::Self);
}

void DefencePlayer::OnTriggerEnter(engine::GameObject& other) {
    LevelHost* level = LevelHost::Current();
    if (!RequireFound(level, *this, "OnTriggerEnter", "GameManager.instance")) {
        return;
    }
    // The order matters: the panel is required only for an unshielded enemy touch, and is known to
    // exist before activeSelf is read.
    if (other.CompareTag("Enemy") && !shielded() &&
        RequireFound(level->losePanel(), *this, "OnTriggerEnter", "GameManager.LosePanel") &&
        !level->losePanel()->activeSelf()) {
        CameraShake::Instance().shakeOnce(4.0f, 4.0f, 0.1f, 1.0f);
        level->LoseGame();
        if (hitFlash) {
            hitFlash->Flash({Body.get(), &other});
        }
    }
    if (other.CompareTag("Finish")) {
        level->WinGame();
        if (Require(*this, "OnTriggerEnter", Sounds)) {
            Sounds->PlaySound("win");
        }
    }
}
