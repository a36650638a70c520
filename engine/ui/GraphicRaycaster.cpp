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

void CollectCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!Shown(object)) {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;  // a canvas inside it is drawn as part of its tree
    }
    for (Transform* child : object.transform().children()) {
        CollectCanvases(child->gameObject(), out);
    }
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
    std::vector<Canvas*> canvases;
    for (GameObject* root : world.roots()) {
        CollectCanvases(*root, canvases);
    }
    std::ranges::stable_sort(canvases, {}, [](const Canvas* c) { return c->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* canvas : canvases) {
        CollectGraphics(canvas->gameObject(), out);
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
