/*
 * Defines the shared selectors and hooks them into the process-wide reset, so that a reset puts
 * back the values they start with. The component adds no behaviour to this state.
 */
#include "game/ads/DataMgr.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TypeRegistry.h"

namespace qor {

PlaceName DataMgr::placeName = PlaceName::Null;
ADYuansSize DataMgr::aDYuansSize = ADYuansSize::Null;
ADYuansCompName DataMgr::aDYuansCompName = ADYuansCompName::Null;
PlaceName DataMgr::placenameInHintBtn = PlaceName::Ingame;

namespace {
// The constant exists only so that its initializer runs during static initialization and registers
// the handler. The values in the handler repeat the definitions above, and the two must be changed
// together.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::ProcessState::OnReset([] {
        DataMgr::placeName = PlaceName::Null;
        DataMgr::aDYuansSize = ADYuansSize::Null;
        DataMgr::aDYuansCompName = ADYuansCompName::Null;
        DataMgr::placenameInHintBtn = PlaceName::Ingame;
    });
    return true;
}();
}  // namespace

void RegisterDataMgr(engine::TypeRegistry& registry) {
    registry.Register<DataMgr>("DataMgr");
}

}  // namespace qor
