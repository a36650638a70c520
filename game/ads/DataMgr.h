#pragma once
// qor::DataMgr: the framework's placement and slot selectors, process-wide and in memory only.
// The component itself only registers as the scene's single DataMgr.
#include "game/ads/ADYuansCompName.h"
#include "game/ads/ADYuansSize.h"
#include "game/ads/PlaceName.h"
#include "game/framework/MonoSingleton.h"

namespace engine {
class TypeRegistry;
}

namespace qor {

class DataMgr : public MonoSingleton<DataMgr> {
  public:
    // In qor::AdsSession.
    static PlaceName& placeName;              // Null
    static ADYuansSize& aDYuansSize;          // Null
    static ADYuansCompName& aDYuansCompName;  // Null
    static PlaceName& placenameInHintBtn;     // Ingame
};

void RegisterDataMgr(engine::TypeRegistry& registry);

}  // namespace qor
