/*
 * Holds a fixed table of looks and picks a row from the level number by arithmetic alone.
 */
#include "game/content/TrackTheme.h"

#include <array>

namespace track_theme {
namespace {

// Splits 0xRRGGBB into channels from 0 to 1: 0x7cb342 gives 124, 179 and 66, each divided by 255.
constexpr glm::vec3 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
}

// Row order decides which levels get which theme, so inserting or moving a row changes the look of
// other level groups.
const std::array<TrackTheme, 6> kThemes{{
    {"meadow", Hex(0x7cb342), Hex(0xcfd8dc), Hex(0xffffff), Hex(0xe53935), SceneryKind::Tree,
     Hex(0x388e3c), Hex(0x795548)},
    {"beach", Hex(0x4fc3f7), Hex(0xffe0b2), Hex(0xff8a65), Hex(0x8e24aa), SceneryKind::Palm,
     Hex(0x43a047), Hex(0xa1887f)},
    {"desert", Hex(0xe0a96d), Hex(0xf0e0c8), Hex(0x8d6e63), Hex(0x00897b), SceneryKind::Cactus,
     Hex(0x558b2f), Hex(0x33691e)},
    {"snow", Hex(0xe3f2fd), Hex(0xb0bec5), Hex(0x1e88e5), Hex(0xf4511e), SceneryKind::Pine,
     Hex(0x2e7d32), Hex(0xffffff)},
    {"night", Hex(0x283593), Hex(0x7986cb), Hex(0xff4081), Hex(0xfdd835), SceneryKind::Crystal,
     Hex(0x00e5ff), Hex(0xe040fb)},
    {"lava", Hex(0x4e342e), Hex(0xa1887f), Hex(0xff6f00), Hex(0x7cb342), SceneryKind::Rock,
     Hex(0x6d4c41), Hex(0xff3d00)},
}};

}  // namespace

std::span<const TrackTheme> All() {
    return kThemes;
}

const TrackTheme& ForLevel(int number) {
    // Level 10 gives 9 / 10 = 0, level 11 gives 1, and level 61 gives 6, which wraps to row 0.
    // Numbers below 1 count as the first group, so the index cannot go negative.
    const int group = (number < 1 ? 0 : number - 1) / kLevelsPerTheme;
    return kThemes[static_cast<std::size_t>(group) % kThemes.size()];
}

}  // namespace track_theme
