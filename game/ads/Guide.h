#pragma once
// Guide: the one-time question on first start whether the player wants to see the video.
// Either answer stores "Guidestate" = 1 and the guide is not shown again, in this run or any
// later one. Yes closes the mini video and shows the video screen (the parent of videoObj).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

class Guide : public engine::Component {
  public:
    static constexpr const char* kAnsweredKey = "Guidestate";

    engine::Ref<engine::GameObject> videoObj;

    void Awake() override;
    void DestroyObj();
    void BtnYes();
    void BtnNO();
};

void RegisterGuide(engine::TypeRegistry& registry);
