#include "game/gameplay/PlayerMovment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/Motion.h"
#include "game/gameplay/PowerHole.h"
#include "game/level/GameManager.h"

bool PlayerMovment::isExistExitPanel = false;

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] { PlayerMovment::isExistExitPanel = false; });
    return true;
}();

constexpr float kStartX = 5.0f;
constexpr float kSideLimit = 5.0f;
constexpr float kGroundRayLength = 100.0f;
constexpr float kPullBonus = 5.0f;
constexpr float kEndOfPowerDelay = 3.0f;
}  // namespace

void PlayerMovment::Awake() {
    if (Require(Hole, *this, "Awake", "Hole")) {
        rendererHole = Hole->GetComponent<engine::MeshRenderer>();
    }
}

void PlayerMovment::Start() {
    glm::vec3 position = transform().position();
    position.x = kStartX;
    transform().SetPosition(position);
}

bool PlayerMovment::UnderControl() {
    if (!allowControl || engine::Time::timeScale() <= 0.0f) {
        return false;
    }
    GameManager* manager = GameManager::instance.get();
    if (!missingInUpdate_.Require(manager, *this, "Update", "GameManager.instance") ||
        !missingInUpdate_.Require(manager->MainMenu, *this, "Update", "GameManager.MainMenu")) {
        return false;
    }
    return !manager->MainMenu->activeSelf();
}

void PlayerMovment::Update() {
    Exit();
    if (UnderControl()) {
        glm::vec3 position = transform().position();
        position.x += speed * engine::Time::deltaTime();
        transform().SetPosition(position);
        HandleInput();
    }
    if (enemyMove) {
        EnemyAtract();
    }
    if (missingInUpdate_.Require(rendererHole, *this, "Update",
                                 "rendererHole (Hole's MeshRenderer)")) {
        rendererHole->material().SetTextureOffset("_MainTex", {0.0f, engine::Time::time() * 0.5f});
    }
}

void PlayerMovment::HandleInput() {
    if (!missingInUpdate_.Require(mainCamera, *this, "HandleInput", "mainCamera")) {
        return;
    }
    const engine::Ray ray = mainCamera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kGroundRayLength, groundLayer)) {
        return;
    }
    glm::vec3 position = transform().position();
    if (engine::Input::GetMouseButtonDown(0)) {
        isTurning = true;
        playerOffset = position - hit.point;
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isTurning = false;
    } else if (isTurning) {
        position = Lerp(position, hit.point + playerOffset, std::clamp(sensitivity, 0.0f, 1.0f));
    }
    if (position.z > kSideLimit) {
        position.z = kSideLimit;
    }
    if (position.z < -kSideLimit) {
        position.z = -kSideLimit;
    }
    const GameManager* manager = GameManager::instance.get();
    if (manager && manager->DefencePlayer) {
        const float ball = manager->DefencePlayer->transform().position().x;
        position.x = std::clamp(position.x, ball - maxBehindBall, ball + maxAheadOfBall);
    }
    transform().SetPosition(position);
}

void PlayerMovment::EnemyAtract() {
    const glm::vec3 hole = transform().position();
    const float step = (speed + kPullBonus) * engine::Time::deltaTime();
    for (const engine::Ref<engine::GameObject>& enemy : listOfEnemies) {
        if (!enemy) {
            continue;
        }
        const glm::vec3 position = enemy->transform().position();
        if (!SamePosition(position, hole)) {
            enemy->transform().SetPosition(MoveTowards(position, hole, step));
        }
    }
}

void PlayerMovment::OnTriggerEnter(engine::GameObject& other) {
    enemyMove = true;
    if (!other.CompareTag("Enemy")) {
        return;
    }
    const engine::Ref<engine::GameObject> enemy(other);
    if (std::ranges::find(listOfEnemies, enemy) == listOfEnemies.end()) {
        listOfEnemies.push_back(enemy);
    }
    other.SetLayer(kReachLayer);
}

void PlayerMovment::OnTriggerExit(engine::GameObject& other) {
    if (!other.CompareTag("Enemy")) {
        return;
    }
    enemyMove = false;
    std::erase(listOfEnemies, engine::Ref<engine::GameObject>(other));
    other.SetLayer(kFreeLayer);
}

void PlayerMovment::TestAni() {
    engine::Log::Info("TestAni");
}

void PlayerMovment::EndOfAnimation() {
    engine::Log::Info("EndOfAnimation");
    StartCoroutine(EndOfPower());
}

engine::Coroutine PlayerMovment::EndOfPower() {
    co_await engine::WaitForSeconds{kEndOfPowerDelay};
    if (Require(Powerbar, *this, "EndOfAnimation", "Powerbar")) {
        Powerbar->OffPowerHoleAnimation();
    }
}
