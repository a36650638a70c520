/*
 * Binds DataMgr's four static selectors to members of the AdsSession held by engine::ProcessState,
 * so assigning one writes the session itself. References cannot be rebound, so that session must
 * keep its address.
 */
#include "game/ads/DataMgr.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/AdsSession.h"

namespace qor {

PlaceName& DataMgr::placeName = engine::ProcessState::Get<AdsSession>().placeName;
ADYuansSize& DataMgr::aDYuansSize = engine::ProcessState::Get<AdsSession>().aDYuansSize;
ADYuansCompName& DataMgr::aDYuansCompName = engine::ProcessState::Get<AdsSession>().aDYuansCompName;
PlaceName& DataMgr::placenameInHintBtn = engine::ProcessState::Get<AdsSession>().placenameInHintBtn;

void RegisterDataMgr(engine::TypeRegistry& registry) {
    registry.Register<DataMgr>("DataMgr");
}

}  // namespace qor
