#pragma once
// Rect: an axis-aligned rectangle given by its lower-left corner and its size.
#include <glm/glm.hpp>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: the lower and left edges belong to the rectangle, the upper and right ones do
    // not, so two rectangles that touch never both contain a point on the seam.
    bool Contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
