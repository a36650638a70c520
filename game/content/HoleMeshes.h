#pragma once
// HoleMeshes: the hole as an opening in the ground, made in code and registered by name for
// the scenes (AssetLibrary<const Mesh>). All three are round about the y axis with a radius of
// 0.5 at the ground (y = 0), like the Disc primitive, so the hole's objects scale them alike.
//
//   "HoleOpening"  the disc that cuts the ground away (a MeshRenderer with opening Cutter)
//   "HoleWell"     what is seen through it (opening Within): walls facing inwards that narrow
//                  a little and darken as they go down, to a black floor; u runs around, v down
//                  the wall, so a texture scrolled along v flows into the depth
//   "HoleRim"      the lip around the opening, a little above the ground and over its edge,
//                  its two outlines smoothed (Mesh::edges)
#include <memory>

#include "engine/graphics/Mesh.h"

namespace HoleMeshes {

// How far below the ground the floor of the well lies, in world units.
constexpr float kDepth = 2.6f;

std::shared_ptr<const engine::Mesh> Opening();
std::shared_ptr<const engine::Mesh> Well();
std::shared_ptr<const engine::Mesh> Rim();

// Registers the three meshes.
void Register();

}  // namespace HoleMeshes
