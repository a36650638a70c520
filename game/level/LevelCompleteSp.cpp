#include "game/level/LevelCompleteSp.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"

void LevelCompleteSp::OnEnable() {
    engine::Log::Info("LevelWin胜利");
    const int n = engine::PlayerPrefs::GetInt("level_MRPL", 1);
    engine::Log::Info("curLevel" + engine::ToText(n));
    // A counter at the largest int stays there: adding one would be undefined, not a wrap.
    engine::PlayerPrefs::SetInt("level_MRPL", n < std::numeric_limits<int>::max() ? n + 1 : n);
}
