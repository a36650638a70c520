#include "game/level/LevelCompleteSp.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"

void LevelCompleteSp::OnEnable() {
    engine::Log::Info("LevelWin胜利");
    const int n = engine::PlayerPrefs::GetInt("level_MRPL", 1);
    engine::Log::Info("curLevel" + engine::ToText(n));
    engine::PlayerPrefs::SetInt("level_MRPL", n + 1);
}
