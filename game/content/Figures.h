#pragma once
// Figures: the game's low-poly models, made in code as single vertex-coloured meshes (one draw
// each, and one object each: an enemy stays one object, which the power bar counts) and
// registered by name for the scenes (AssetLibrary<const Mesh>).
//
//   "Critter_<theme>"  an enemy: a round body in the theme's enemy colour, big eyes looking
//                      back along the track (towards -x, where the ball comes from) and two
//                      horns; it fits the enemy's 0.9 x 1 x 0.9 box, centred
//   "Scenery_<theme>"  what grows beside that theme's track, standing on y = 0
//
// Faces are flat (each triangle has its own normal), which is what low-poly looks like.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/graphics/Mesh.h"
#include "game/content/TrackTheme.h"

namespace Figures {

std::shared_ptr<const engine::Mesh> Critter(const TrackTheme& theme);
std::shared_ptr<const engine::Mesh> Scenery(const TrackTheme& theme);

// Registers both figures of every theme.
void Register();

}  // namespace Figures
