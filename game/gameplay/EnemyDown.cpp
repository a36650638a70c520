#include "game/gameplay/EnemyDown.h"

#include "game/gameplay/PowerHole.h"
#include "game/level/RequireRef.h"

void EnemyDown::OnTriggerEnter(engine::GameObject& other) {
    if (!other.CompareTag("Enemy")) {
        return;
    }
    other.SetActive(false);
    if (Require(PowerBar, *this, "OnTriggerEnter", "PowerBar")) {
        PowerBar->AddValuePawerBar();
    }
}
