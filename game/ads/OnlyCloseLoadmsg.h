#pragma once
// OnlyCloseLoadmsg: a screen that puts the floating mini video away when it is shown. Despite
// its name it closes "mini_video"; "load_msg" is left alone.
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class OnlyCloseLoadmsg : public engine::Component {
  public:
    void OnEnable() override;
};

void RegisterOnlyCloseLoadmsg(engine::TypeRegistry& registry);
