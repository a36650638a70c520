#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Folded(const GameObject& object) {
    const glm::vec3& scale = object.transform().localScale();
    return scale.x == 0.0f || scale.y == 0.0f;
}

// Decided object by object on the way down the tree; FoldedInUi asks the same of the way up.
bool Shown(const GameObject& object) {
    return !object.isPendingDestroy() && object.activeInHierarchy() && !Folded(object);
}

bool HasRect(const GameObject& object) {
    return object.GetComponent<RectTransform>() || object.GetComponent<Canvas>();
}

// A canvas inside another canvas's tree is drawn as part of that tree.
bool InsideAnotherCanvas(const Canvas& canvas) {
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent()) {
        if (const Canvas* outer = t->gameObject().GetComponent<Canvas>();
            outer && outer->enabled()) {
            return true;
        }
    }
    return false;
}

// Where an object comes in a walk of the hierarchy: its root's place among the roots (creation
// order), then its place among its siblings at every level down.
std::vector<std::size_t> HierarchyPlace(const GameObject& object) {
    std::vector<std::size_t> place;
    const Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) {
        place.push_back(static_cast<std::size_t>(t->GetSiblingIndex()));
    }
    place.push_back(t->gameObject().creationOrder());
    std::reverse(place.begin(), place.end());
    return place;
}

void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    if (!Shown(object)) {
        return;
    }
    if (HasRect(object)) {
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (g->enabled() && !g->isPendingDestroy()) {
                out.push_back(g);
            }
        }
    }
    for (Transform* child : object.transform().children()) {
        CollectGraphics(child->gameObject(), out);
    }
}

}  // namespace

bool FoldedInUi(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Folded(t->gameObject())) {
            return true;
        }
    }
    return false;
}

std::vector<Graphic*> GraphicsInDrawOrder(const World& world) {
    std::vector<std::pair<std::vector<std::size_t>, Canvas*>> canvases;
    for (Canvas* canvas : Canvas::Live()) {
        // Shown and unfolded all the way up, as a walk down from the roots would find it.
        if (&canvas->world() == &world && Shown(canvas->gameObject()) &&
            !FoldedInUi(canvas->gameObject()) && !InsideAnotherCanvas(*canvas)) {
            canvases.emplace_back(HierarchyPlace(canvas->gameObject()), canvas);
        }
    }
    std::vector<Graphic*> out;
    if (canvases.empty()) {
        return out;
    }
    std::ranges::sort(canvases, {}, &std::pair<std::vector<std::size_t>, Canvas*>::first);
    std::ranges::stable_sort(canvases, {}, [](const auto& c) { return c.second->sortingOrder; });
    for (const auto& entry : canvases) {
        CollectGraphics(entry.second->gameObject(), out);
    }
    return out;
}

Graphic* RaycastGraphic(const World& world, glm::vec2 screenPoint) {
    const std::vector<Graphic*> graphics = GraphicsInDrawOrder(world);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        if (g->raycastTarget && ScreenRectOf(g->gameObject())->Contains(screenPoint)) {
            return g;
        }
    }
    return nullptr;
}

GameObject* PointerTargetOf(const Graphic& graphic) {
    for (Transform* t = &graphic.gameObject().transform(); t; t = t->parent()) {
        for (PointerHandler* h : t->gameObject().GetComponents<PointerHandler>()) {
            if (h->enabled() && !h->isPendingDestroy()) {
                return &t->gameObject();
            }
        }
    }
    return nullptr;
}

}  // namespace engine
