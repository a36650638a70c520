/*
 * Converts the safe part of the screen from pixels into fractions of the parent's screen
 * rectangle, which serve directly as anchors whatever the canvas scale.
 */
#include "engine/ui/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Fit() {
    auto* rect = GetComponent<RectTransform>();
    Transform* parentTransform = transform().parent();
    if (!rect || !parentTransform) {
        return;
    }
    const std::optional<Rect> parent = ScreenRectOf(parentTransform->gameObject());
    // An empty parent would mean dividing by zero below; the anchors keep their last values
    // instead.
    if (!parent || parent->width <= 0.0f || parent->height <= 0.0f) {
        return;
    }
    const ScreenInsets in = Screen::safeInsets();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const auto across = [&](float x) {
        return std::clamp((x - parent->x) / parent->width, 0.0f, 1.0f);
    };
    const auto up = [&](float y) {
        return std::clamp((y - parent->y) / parent->height, 0.0f, 1.0f);
    };
    // Under a full-screen parent 2000 pixels high, a top inset of 100 gives an upper anchor of
    // 1900 / 2000 = 0.95.
    rect->anchorMin = {across(static_cast<float>(in.left)), up(static_cast<float>(in.bottom))};
    rect->anchorMax = {across(w - static_cast<float>(in.right)),
                       up(h - static_cast<float>(in.top))};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {0.0f, 0.0f};
}

}  // namespace engine
