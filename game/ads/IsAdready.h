#pragma once
// qor::IsAdready: lets other components ask whether a rewarded video is ready (a derived
// component may replace the check).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class IsAdready : public engine::Component {
  public:
    // MyAD::IsVideoReady(adName, true).
    virtual bool IsVideoReady(const std::string& adName);
};

void RegisterIsAdready(engine::TypeRegistry& registry);

}  // namespace qor
