/*
 * Writes a log line from each lifecycle and trigger hook, and can deactivate or destroy its own
 * object from inside a hook. Each line is written before such an action, so it precedes whatever
 * the action sets off.
 */
#include "engine/core/LifecycleLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

void LifecycleLogger::Say(const char* hook) const {
    Log::Info((label.empty() ? gameObject().name() : label) + " " + hook);
}

void LifecycleLogger::Awake() {
    Say("Awake");
    if (destroySelfInAwake) {
        world().Destroy(gameObject());
    }
}
void LifecycleLogger::OnEnable() {
    Say("OnEnable");
    // Counts down to a single deactivation: with 2, the first OnEnable leaves 1, the second
    // reaches 0 and deactivates. At 0 the test fails, so later OnEnable calls only log.
    if (deactivateSelfOnEnable > 0 && --deactivateSelfOnEnable == 0) {
        gameObject().SetActive(false);
    }
}
void LifecycleLogger::Start() {
    Say("Start");
}
void LifecycleLogger::Update() {
    if (logUpdates) {
        Say("Update");
    }
}
void LifecycleLogger::LateUpdate() {
    if (logUpdates) {
        Say("LateUpdate");
    }
}
void LifecycleLogger::OnDisable() {
    Say("OnDisable");
}
void LifecycleLogger::OnDestroy() {
    Say("OnDestroy");
}
void LifecycleLogger::OnTriggerEnter(GameObject& other) {
    Log::Info((label.empty() ? gameObject().name() : label) + " OnTriggerEnter " + other.name());
}
void LifecycleLogger::OnTriggerExit(GameObject& other) {
    Log::Info((label.empty() ? gameObject().name() : label) + " OnTriggerExit " + other.name());
}

void RegisterLifecycleLogger(TypeRegistry& registry) {
    // These names are how the type registry knows the component and its fields.
    registry.Register<LifecycleLogger>("LifecycleLogger")
        .Field("label", &LifecycleLogger::label)
        .Field("logUpdates", &LifecycleLogger::logUpdates)
        .Field("deactivateSelfOnEnable", &LifecycleLogger::deactivateSelfOnEnable);
}

}  // namespace engine
