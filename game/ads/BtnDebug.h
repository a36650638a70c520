#pragma once
// BtnDebug: a pair of debug buttons. Its object stays visible only in a debug build
// (DataMgr_qor::isDebugVer when the object is created; later changes do not move it).
#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

class BtnDebug : public engine::Component {
  public:
    void Awake() override;
    // Set DataMgr_qor::isVideoCBTrue.
    void VideoTrue();
    void VideoFalse();
};

void RegisterBtnDebug(engine::TypeRegistry& registry);
