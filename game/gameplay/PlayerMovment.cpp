/*
 * Moves the hole and the enemies in its reach. Each Update handles the back key, then the forward
 * step and the drag if the hole is under control, then the pull, then the texture scroll. The
 * trigger callbacks maintain listOfEnemies and enemyMove, which the pull reads, while
 * EndOfAnimation starts the delayed reset of the power bar.
 */
#include "game/gameplay/PlayerMovment.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/gameplay/GroundDrag.h"
#include "game/gameplay/LevelHost.h"
#include "game/gameplay/Motion.h"
#include "game/gameplay/PowerHole.h"

namespace {
constexpr float kStartX = 5.0f;
constexpr float kPullBonus = 5.0f;
constexpr float kEndOfPowerDelay = 3.0f;
}  // namespace

void PlayerMovment::Awake() {
    if (Require(*this, "Awake", Hole)) {
        rendererHole = Hole->GetComponent<engine::MeshRenderer>();
    }
}

void PlayerMovment::Start() {
    glm::vec3 position = transform().position();
    position.x = kStartX;
    transform().SetPosition(position);
}

bool PlayerMovment::UnderControl() {
    // These tests come before the host is asked, so a missing host or menu is not logged while
    // control is off or time is frozen.
    if (!allowControl || engine::Time::timeScale() <= 0.0f) {
        return false;
    }
    return !LevelHost::ActorsWait(missingInUpdate_, *this);
}

void PlayerMovment::Update() {
    // Runs first because Exit can set the time scale to 0, which makes UnderControl refuse
    // movement in this same frame.
    Exit();
    if (UnderControl()) {
        glm::vec3 position = transform().position();
        position.x += speed * engine::Time::deltaTime();
        transform().SetPosition(position);
        HandleInput();
    }
    if (enemyMove && !LevelHost::Lost()) {
        EnemyAtract();
    }
    if (missingInUpdate_.RequireFound(rendererHole, *this, "Update",
                                      "rendererHole (Hole's MeshRenderer)")) {
        rendererHole->material().SetTextureOffset("_MainTex", {0.0f, engine::Time::time() * 0.5f});
    }
}

void PlayerMovment::HandleInput() {
    if (!missingInUpdate_.Require(*this, "HandleInput", mainCamera)) {
        return;
    }
    GroundDrag drag{playerOffset, isTurning};
    std::optional<glm::vec3> position =
        drag.Follow(*mainCamera, groundLayer, transform().position(), sensitivity);
    if (!position) {
        return;
    }
    const LevelHost* level = LevelHost::Current();
    if (const engine::GameObject* ball = level ? level->ball() : nullptr) {
        const float x = ball->transform().position().x;
        // With the ball at x = 10 and the default margins, x stays within 8.75 to 28. The margins
        // must not add up to less than zero, since std::clamp needs a lower bound no higher than
        // the upper.
        position->x = std::clamp(position->x, x - maxBehindBall, x + maxAheadOfBall);
    }
    transform().SetPosition(*position);
}

void PlayerMovment::EnemyAtract() {
    const glm::vec3 hole = transform().position();
    // At speed 3 and a frame of 0.02 s the step is (3 + 5) x 0.02 = 0.16 units.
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
    // EnemyAtract takes one step per entry, so a duplicate would be pulled twice in a frame.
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
    // Powerbar is checked only after the wait, so a missing one is reported 3 seconds after the
    // event.
    if (Require(*this, "EndOfAnimation", Powerbar)) {
        Powerbar->OffPowerHoleAnimation();
    }
}
