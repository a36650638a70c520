/*
 * Deactivates the enemy before checking PowerBar, so without that reference the enemy still
 * vanishes and only the gain is skipped.
 */
#include "game/gameplay/EnemyDown.h"

#include "game/framework/SceneRef.h"
#include "game/gameplay/LevelHost.h"
#include "game/gameplay/PowerHole.h"

void EnemyDown::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Enemy") || LevelHost::Lost()) {
        return;
    }
    other.SetActive(false);
    if (Require(*this, "OnTriggerEnter", PowerBar)) {
        PowerBar->AddValuePawerBar();
    }
}
