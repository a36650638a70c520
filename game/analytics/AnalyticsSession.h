#pragma once
// qor::AnalyticsSession: what the analytics remember in one run of the game, owned by
// engine::ProcessState (ResetAll forgets it); GameTJ::currLevelName refers into it.
#include <optional>
#include <string>

namespace qor {

struct AnalyticsSession {
    std::optional<std::string> currLevelName;  // the level of the last Level_Enter
};

}  // namespace qor
