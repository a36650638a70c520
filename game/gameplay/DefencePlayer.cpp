#include "game/gameplay/DefencePlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/level/GameManager.h"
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
    if (Shield) {
        const bool blinkedOut = shieldLeft_ < kShieldBlinkSeconds &&
                                std::fmod(shieldLeft_, kBlinkPeriod) < 0.5f * kBlinkPeriod;
        Shield->SetActive(shielded() && !blinkedOut);
    }
}

void DefencePlayer::Update() {
    const float dt = engine::Time::deltaTime();
    WearShield(dt);
    GameManager* manager = GameManager::instance.get();
    if (!allowControl ||
        !missingInUpdate_.Require(manager, *this, "Update", "GameManager.instance") ||
        !missingInUpdate_.Require(manager->MainMenu, *this, "Update", "GameManager.MainMenu") ||
        manager->MainMenu->activeSelf()) {
        return;
    }
    glm::vec3 position = transform().position();
    position.x += kRollSpeed * dt;
    transform().SetPosition(position);
    transform().Rotate({0.0f, 0.0f, kSpinDegrees * dt}, engine::Space::Self);
}

void DefencePlayer::OnTriggerEnter(engine::GameObject& other) {
    GameManager* manager = GameManager::instance.get();
    if (!Require(manager, *this, "OnTriggerEnter", "GameManager.instance")) {
        return;
    }
    if (other.CompareTag("Enemy") && !shielded() &&
        Require(manager->LosePanel, *this, "OnTriggerEnter", "GameManager.LosePanel") &&
        !manager->LosePanel->activeSelf()) {
        CameraShake::Instance().shakeOnce(4.0f, 4.0f, 0.1f, 1.0f);
        manager->LoseGame();
    }
    if (other.CompareTag("Finish")) {
        manager->WinGame();
        if (Require(Sounds, *this, "OnTriggerEnter", "Sounds")) {
            Sounds->PlaySound("win");
        }
    }
}
