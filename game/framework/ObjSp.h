#pragma once
// ObjSp: a scene-side handle on the two result panels. Creation makes it the one `_Instance`,
// which reads empty once that component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class TypeRegistry;
}

class ObjSp : public engine::Component {
  public:
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::GameObject> winPanel;

    static engine::Ref<ObjSp>& _Instance;  // in qor::FrameworkSession

    void Awake() override;
};

void RegisterObjSp(engine::TypeRegistry& registry);
