#pragma once
// UiSpace: how the game's screen maps onto ImGui's coordinates. The game's screen is the
// letterboxed picture in drawable pixels with the origin at the bottom left; ImGui works in
// window points from the top left.
#include <glm/glm.hpp>

#include "engine/render/Letterbox.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UiSpace {
    PictureRect picture;
    float pixelsPerPoint = 1.0f;

    // A screen point (origin bottom left) in ImGui points.
    glm::vec2 ToPoints(glm::vec2 screen) const {
        return {(static_cast<float>(picture.x) + screen.x) / pixelsPerPoint,
                (static_cast<float>(picture.y + picture.height) - screen.y) / pixelsPerPoint};
    }
    // A screen rectangle as its top-left and bottom-right corners in ImGui points.
    void ToPoints(const Rect& r, glm::vec2& topLeft, glm::vec2& bottomRight) const {
        topLeft = ToPoints({r.x, r.y + r.height});
        bottomRight = ToPoints({r.x + r.width, r.y});
    }
    // A length in screen pixels, in points.
    float ToPoints(float pixels) const { return pixels / pixelsPerPoint; }
    // The whole picture in ImGui points.
    glm::vec2 origin() const {
        return {static_cast<float>(picture.x) / pixelsPerPoint,
                static_cast<float>(picture.y) / pixelsPerPoint};
    }
    glm::vec2 size() const {
        return {static_cast<float>(picture.width) / pixelsPerPoint,
                static_cast<float>(picture.height) / pixelsPerPoint};
    }
};

}  // namespace engine
