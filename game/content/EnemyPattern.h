#pragma once
// EnemyPattern: what each member of an enemy group walks, made from the group's pattern. A
// walker is one enemy: the spots of its route on the track (absolute x and z), in the order it
// walks them, whether it cycles or goes back and forth, its speed and its wait at each spot. It
// starts on its first spot. content/README.md shows every pattern.
#include <optional>
#include <string>
#include <vector>

#include "game/content/LevelTable.h"

struct Walker {
    std::vector<TrackPoint> spots;
    bool loop = false;
    float speed = 0.0f;
    float wait = 0.0f;
};

// Patterns whose members come in pairs (two gate leaves, two crossing walkers).
bool PairedPattern(Pattern pattern);

// The group's enemies, member by member.
std::vector<Walker> Walkers(const EnemyGroup& group);
