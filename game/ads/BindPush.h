#pragma once
// qor::BindPush: the anchor of the floating "mini_video" native ad. Whenever its object is
// activated, and whenever the exit panel asks on the home screen, the SDK is told to show the
// ad over this object's UI rectangle as soon as one is ready. The newest BindPush is the one
// MonoSingleton<BindPush>::Instance() yields.
#include "game/framework/MonoSingleton.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class BindPush : public MonoSingleton<BindPush> {
  public:
    // Logs "OpenYsAdWhenReady", then DelayShowMini_video.
    void OnEnable() override;
    // An object without a RectTransform logs an error and asks for nothing.
    void DelayShowMini_video();
};

void RegisterBindPush(engine::TypeRegistry& registry);

}  // namespace qor
