/*
 * Collects tagged objects on trigger contact and moves them a step towards this object each frame.
 * OnTriggerEnter fills the list and sets the flag that Update waits for.
 */
#include "game/gameplay/AtractEnemy.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/gameplay/Motion.h"

void AtractEnemy::OnTriggerEnter(engine::GameObject& other) {
    enemyMove = true;
    const engine::Ref<engine::GameObject> enemy(other);
    // An enemy that enters again is not listed twice, which would pull it two steps a frame.
    if (other.CompareTag("Enemy") &&
        std::ranges::find(listOfEnemies, enemy) == listOfEnemies.end()) {
        listOfEnemies.push_back(enemy);
    }
}

void AtractEnemy::Update() {
    if (!enemyMove) {
        return;
    }
    const glm::vec3 centre = transform().position();
    const float step = speed * engine::Time::deltaTime();
    for (const engine::Ref<engine::GameObject>& enemy : listOfEnemies) {
        // Entries are not removed, so a destroyed enemy remains as an empty reference and is
        // skipped.
        if (!enemy) {
            continue;
        }
        const glm::vec3 position = enemy->transform().position();
        if (!SamePosition(position, centre)) {
            const glm::vec3 target{centre.x, position.y, centre.z};
            enemy->transform().SetPosition(MoveTowards(position, target, step));
        }
    }
}
