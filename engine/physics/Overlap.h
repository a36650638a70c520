#pragma once
// Exact overlap of two collider shapes in world space, for trigger pairs.
//
// The rule: two shapes overlap when they share interior points, that is when the distance
// between them is below zero. Shapes that only touch (distance exactly zero) do not overlap, so
// an object that comes to rest against a trigger's face is outside it, and the step at which it
// first pushes in is the step its entry comes.
//
// The shapes are those the simulation has always given the colliders, so the game plays as it
// was balanced: spheres, capsules (a segment swept by a sphere), and boxes, which are sharp
// against boxes, while against a sphere or a capsule their edges and corners are rounded by the
// collision margin (BoxMargin), which is carved out of the box: faces stay where they are.
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

struct WorldShape {
    glm::vec3 center{0.0f};  // world position of the shape's centre
    ColliderShape geometry;  // in world units
    glm::mat3 axes{1.0f};    // its local axes in world space (columns), rotation only
};

bool Overlaps(const WorldShape& a, const WorldShape& b);

// The radius a box's edges and corners are rounded by: 0.04, or a tenth of the thinnest half
// extent of a box thinner than 0.8 (Bullet's own choice for its boxes).
float BoxMargin(const glm::vec3& halfExtents);

// Half the size of the shape's world-aligned bounding box.
glm::vec3 BoundingHalfExtents(const WorldShape& shape);

}  // namespace engine
