#pragma once
// TrackTheme: the look of a group of ten levels (1-10, 11-20, ...; after the last theme they
// start again): the ground beside the track, the track and its edges, the enemies' colour and
// what stands beside the track. Level scenes take their theme from the level's number alone.
#include <span>
#include <string>

#include <glm/glm.hpp>

enum class SceneryKind { Tree, Palm, Cactus, Pine, Crystal, Rock };

struct TrackTheme {
    const char* name;
    glm::vec3 ground;  // the background beside the track
    glm::vec3 track;
    glm::vec3 edge;   // the kerbs along both sides
    glm::vec3 enemy;  // the critters' bodies
    SceneryKind scenery;
    glm::vec3 leaves;  // the scenery's main colour
    glm::vec3 stem;    // its second colour
};

namespace track_theme {

constexpr int kLevelsPerTheme = 10;

std::span<const TrackTheme> All();
// The theme of a level number (1-based); any number >= 1 has one.
const TrackTheme& ForLevel(int number);

}  // namespace track_theme
