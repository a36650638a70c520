/*
 * Records the scene's anchors once and derives every layout from those, so running it each frame
 * never accumulates a shift.
 */
#include "engine/ui/LandscapeColumn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {

void LandscapeColumn::Awake() {
    for (Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect && rect->anchorMin.x == rect->anchorMax.x && rect->anchorMin.x > 0.0f &&
            rect->anchorMin.x < 1.0f) {
            // Only direct children present at Awake are recorded.
            centred_.emplace_back(Ref<RectTransform>(rect), rect->anchorMin.x);
        }
    }
}

void LandscapeColumn::Lay() {
    const bool landscape = Screen::width() > Screen::height();
    for (auto& [rect, anchor] : centred_) {
        if (RectTransform* r = rect.get()) {
            // With xMin 0.4 and xMax 1, anchor 0.5 becomes 0.4 + 0.5 * 0.6 = 0.7.
            const float x = landscape ? xMin + anchor * (xMax - xMin) : anchor;
            r->anchorMin.x = x;
            r->anchorMax.x = x;
        }
    }
}

}  // namespace engine
