/*
 * Runs the power bar on top of a Stat. Awake sizes it from the enemy hierarchy, Update drains it
 * and watches for full, and AddValuePawerBar raises it. changeBar is the latch between the phases:
 * PowerHoleAnimation clears it, and decay and the full check then stay off until
 * OffPowerHoleAnimation sets it again.
 */
#include "game/gameplay/PowerHole.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/gameplay/LevelHost.h"

namespace {
constexpr float kGain = 2.0f;
constexpr float kFullMargin = 2.0f;
}  // namespace

int PowerHole::CountActive(const engine::GameObject& root) {
    if (!root.activeInHierarchy()) {
        return 0;
    }
    int count = 1;
    for (const engine::Transform* child : root.transform().children()) {
        count += CountActive(child->gameObject());
    }
    return count;
}

void PowerHole::Awake() {
    if (!Require(*this, "Awake", ListOfEnemies, ProwerBar)) {
        return;
    }
    const int n = CountActive(*ListOfEnemies);
    // Integer division drops the remainder before the cast: a container with 12 active, childless
    // enemies gives n = 13 and a maximum of 6, so the bar fires from 4.
    ProwerBar->Initialize(0.0f, static_cast<float>(n / 2));
    waitTime = startWaitTime;
    engine::Log::Info(engine::ToText(ProwerBar->MyMaxValue()));
}

void PowerHole::Update() {
    if (LevelHost::Lost() || !missingInUpdate_.Require(*this, "Update", ProwerBar)) {
        return;
    }
    if (ProwerBar->currentValue > 0.0f && waitTime <= 0.0f) {
        if (changeBar) {
            ProwerBar->MyCurrentValue(ProwerBar->currentValue - 1.0f);
        }
        // The countdown restarts from the whole period, dropping any overshoot, and does so while
        // disarmed too.
        waitTime = startWaitTime;
    }
    waitTime -= engine::Time::deltaTime();
    if (ProwerBar->currentValue >= ProwerBar->MyMaxValue() - kFullMargin && changeBar) {
        PowerHoleAnimation();
    }
}

void PowerHole::AddValuePawerBar() {
    if (Require(*this, "AddValuePawerBar", ProwerBar)) {
        ProwerBar->MyCurrentValue(ProwerBar->currentValue + kGain);
    }
}

void PowerHole::PowerHoleAnimation() {
    if (!Require(*this, "PowerHoleAnimation", ProwerBar)) {
        return;
    }
    ProwerBar->MyCurrentValue(ProwerBar->MyMaxValue());
    // Left armed, the bar would still be full at the next Update and fire the trigger again.
    changeBar = false;
    if (Require(*this, "PowerHoleAnimation", Player)) {
        Player->SetTrigger("PowerHole");
    }
}

void PowerHole::OffPowerHoleAnimation() {
    engine::Log::Info("OffPowerHoleAnimation");
    changeBar = true;
    if (Require(*this, "OffPowerHoleAnimation", ProwerBar)) {
        ProwerBar->MyCurrentValue(0.0f);
    }
}
