/*
 * Gathers the registration calls of the channel components behind one function, so a new component
 * here needs its include and its call added.
 */
#include "game/channel/ChannelTypes.h"

#include "game/channel/BindOppoComp.h"
#include "game/channel/BindVivoComp.h"
#include "game/channel/BtnManager.h"
#include "game/channel/BtnMgr.h"
#include "game/channel/ExitGameManager.h"
#include "game/channel/ExitPanel.h"
#include "game/channel/ExitPanelUI.h"
#include "game/channel/QorExitPanelUI.h"

void RegisterChannelTypes(engine::TypeRegistry& registry) {
    RegisterBindOppoComp(registry);
    RegisterBindVivoComp(registry);
    qor::RegisterBtnManager(registry);
    qor::RegisterBtnMgr(registry);
    qor::RegisterExitGameManager(registry);
    // The qualifier selects a different function from the unqualified call below, so neither line
    // is a duplicate.
    qor::RegisterExitPanelUI(registry);
    RegisterExitPanelUI(registry);
    RegisterExitPanel(registry);
}
