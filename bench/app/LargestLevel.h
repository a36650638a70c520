#pragma once
// The level with the most enemies: what the frame benchmarks measure.
#include "game/content/GameContent.h"

inline int LargestLevel(const game_content::Levels& levels) {
    int best = 0;
    for (int i = 0; i < static_cast<int>(levels->size()); ++i) {
        if ((*levels)[static_cast<std::size_t>(i)].enemyCount() >
            (*levels)[static_cast<std::size_t>(best)].enemyCount()) {
            best = i;
        }
    }
    return best;
}
