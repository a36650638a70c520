/*
 * Resolves a widget's rectangle by walking up the transform chain. FrameOf asks ParentFrame for
 * the frame above, which recurses until it meets a canvas or runs out of parents, and then places
 * its own rectangle inside that frame. Nothing is cached, so each query repeats the walk and sees
 * the current field values. rect() returns the local part of the frame, while screenRect() sends
 * the whole frame through ToScreen.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A point p of a rectangle's own space lies at origin + scale * p in canvas units.
struct Frame {
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};
    Rect local;
    // Passed down unchanged from the root frame and applied only in ToScreen, so all layout before
    // that stays in canvas units.
    float unitsToPixels = 1.0f;
};

Frame CanvasFrame(const Canvas& canvas) {
    const glm::vec2 size = canvas.size();
    // Canvas units start at the bottom-left corner: a canvas of 800x600 gets origin (400, 300) and
    // local min (-400, -300), so its corner lands on (0, 0).
    return {size * 0.5f,
            glm::vec2(1.0f),
            {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y},
            canvas.scaleFactor()};
}

Frame ScreenFrame() {
    const glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return {size * 0.5f, glm::vec2(1.0f), {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, 1.0f};
}

Frame FrameOf(const RectTransform& rt);

Frame ParentFrame(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& above = t->gameObject();
        if (const Canvas* canvas = above.GetComponent<Canvas>()) {
            return CanvasFrame(*canvas);
        }
        if (const RectTransform* rt = above.GetComponent<RectTransform>()) {
            return FrameOf(*rt);
        }
    }
    return ScreenFrame();
}

Frame FrameOf(const RectTransform& rt) {
    const GameObject& object = rt.gameObject();
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return CanvasFrame(*canvas);
    }
    const Frame parent = ParentFrame(object);
    const glm::vec2 parentSize = parent.local.size();
    // Anchors 0.25 and 0.75 in a parent 800 wide with a sizeDelta of 20 give 0.5 * 800 + 20 = 420.
    // Equal anchors leave just sizeDelta.
    const glm::vec2 size = (rt.anchorMax - rt.anchorMin) * parentSize + rt.sizeDelta;
    const glm::vec2 anchor =
        parent.local.min() + parentSize * (rt.anchorMin + (rt.anchorMax - rt.anchorMin) * rt.pivot);
    const glm::vec3& local = object.transform().localPosition();
    const glm::vec2 pivotPoint = anchor + rt.anchoredPosition + glm::vec2(local.x, local.y);
    const glm::vec3& scale = object.transform().localScale();
    // pivotPoint is in the parent's own space, so the parent's scale applies to it too: origin
    // 400, scale 2 and pivot point 10 give 420.
    return {parent.origin + parent.scale * pivotPoint,
            parent.scale * glm::vec2(scale.x, scale.y),
            {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y},
            parent.unitsToPixels};
}

Rect ToScreen(const Frame& f) {
    const glm::vec2 a = (f.origin + f.scale * f.local.min()) * f.unitsToPixels;
    const glm::vec2 b = (f.origin + f.scale * f.local.max()) * f.unitsToPixels;
    // A negative scale mirrors the rectangle; it still covers the same pixels.
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

Rect RectTransform::rect() const {
    return FrameOf(*this).local;
}

Rect RectTransform::screenRect() const {
    return ToScreen(FrameOf(*this));
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return canvas->screenRect();
    }
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        return rt->screenRect();
    }
    return std::nullopt;
}

}  // namespace engine
