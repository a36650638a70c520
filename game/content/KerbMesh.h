#pragma once
// KerbMesh: the kerb along a side of the track, made in code and registered by name
// ("Kerb") for the scenes (AssetLibrary<const Mesh>).
//
// A box of 1 x 1 x 1 about the origin, like the Cube primitive, with +z away from the track:
// a kerb on the other side is turned half round about y. Only the faces a camera over the
// track sees are there (the top, the side towards the track above it, the two ends). Its long
// outlines are smoothed (Mesh::edges): the top's outer edge against what lies beyond the track,
// by a fringe that runs on outwards; and where the kerb stands on the track (y = 0, the ground's
// height when the kerb is centred on it), by a fringe lying on the track.
#include <memory>

#include "engine/graphics/Mesh.h"

namespace KerbMesh {

std::shared_ptr<const engine::Mesh> Make();

// Registers the mesh as "Kerb".
void Register();

}  // namespace KerbMesh
