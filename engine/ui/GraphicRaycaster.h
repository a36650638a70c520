#pragma once
// The UI's graphics in the order they are drawn, and which of them lies under a screen point.
//
// Draw order: canvases by ascending sortingOrder, ties in hierarchy order; within a canvas,
// hierarchy order (an object before its children, earlier siblings before later ones), so later
// siblings and children lie on top. Only graphics that would be drawn count (see Graphic.h);
// an object with a local scale of 0 across x or y hides itself and everything under it.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Graphic;
class World;

std::vector<Graphic*> GraphicsInDrawOrder(const World& world);
// Whether a scale of 0 across x or y, on the object or above it, folds it out of sight (a
// button popping in from scale 0 keeps its label hidden until it does).
bool FoldedInUi(const GameObject& object);
// The topmost raycast-target graphic whose screen rectangle contains the point, or nullptr.
Graphic* RaycastGraphic(const World& world, glm::vec2 screenPoint);
// The object that takes the pointer events of a graphic: the nearest one at or above it that
// carries an enabled PointerHandler, or nullptr.
GameObject* PointerTargetOf(const Graphic& graphic);

}  // namespace engine
