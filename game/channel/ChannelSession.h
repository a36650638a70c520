#pragma once
// qor::ChannelSession: the back-key exit flow's state for one run of the game, owned by
// engine::ProcessState (ResetAll gives a fresh one); ExitGameManager's static names and
// HoleExitPanelShown() refer into it.
#include "engine/core/Ref.h"

namespace qor {

class ExitGameManager;

struct ChannelSession {
    engine::Ref<ExitGameManager> exitGameManager;  // ExitGameManager::_instance
    bool isExistExitPanel = false;                 // the manager's panel is up
    bool isExist = false;
    bool holeExitPanelShown = false;  // the hole's panel is up (PlayerMovment::isExistExitPanel)
};

}  // namespace qor
