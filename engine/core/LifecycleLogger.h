#pragma once
// LifecycleLogger: a diagnostic component that writes one information line per lifecycle hook,
// "<label> <Hook>" (the object's name when no label is set). Drop it on objects to see the order
// the world calls them in; the engine's own lifecycle tests and sample scene use it.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class TypeRegistry;

class LifecycleLogger : public Component {
  public:
    std::string label;
    bool logUpdates = false;          // Update and LateUpdate are loud; off unless asked for
    int deactivateSelfOnEnable = 0;   // >0: deactivate its own object in that many OnEnable calls
    bool destroySelfInAwake = false;  // destroys its own object in its Awake

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

  private:
    void Say(const char* hook) const;
};

void RegisterLifecycleLogger(TypeRegistry& registry);

}  // namespace engine
