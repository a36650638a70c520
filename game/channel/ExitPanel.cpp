/*
 * Two button handlers, bound by name in the type registry: one ends the application, the other
 * deactivates the panel's object without destroying it.
 */
#include "game/channel/ExitPanel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void ExitPanel::SureClick() {
    engine::Application::Quit();
}

void ExitPanel::CancleClick() {
    gameObject().SetActive(false);
}

void RegisterExitPanel(engine::TypeRegistry& registry) {
    registry.Register<ExitPanel>("ExitPanel")
        .Method("SureClick", &ExitPanel::SureClick)
        .Method("CancleClick", &ExitPanel::CancleClick);
}
