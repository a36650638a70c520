#pragma once
// BindOppoComp: the more-games button, which only the store with its own games page shows. On
// every activation the object stays visible exactly on that channel; before its first frame,
// an object whose name contains "moregame" gets OnClickMoreGame as a click listener of its
// Button (once: a later activation does not bind it again).
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class BindOppoComp : public engine::Component {
  public:
    void OnEnable() override;
    void Start() override;
    void CheckMoreGameBtn();
    // Writes "更多精彩" and opens the store's more-games page.
    void OnClickMoreGame();
};

void RegisterBindOppoComp(engine::TypeRegistry& registry);
