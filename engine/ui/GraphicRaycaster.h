#pragma once
// The UI's graphics in the order they are drawn, and which of them lies under a screen point.
//
// Draw order: canvases by ascending sortingOrder, ties in hierarchy order; within a canvas,
// hierarchy order (an object before its children, earlier siblings before later ones), so later
// siblings and children lie on top. Only graphics that would be drawn count (see Graphic.h).
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Graphic;
class World;

std::vector<Graphic*> GraphicsInDrawOrder(const World& world);
// The topmost raycast-target graphic whose screen rectangle contains the point, or nullptr.
Graphic* RaycastGraphic(const World& world, glm::vec2 screenPoint);
// The object that takes the pointer events of a graphic: the nearest one at or above it that
// carries an enabled PointerHandler, or nullptr.
GameObject* PointerTargetOf(const Graphic& graphic);

}  // namespace engine
