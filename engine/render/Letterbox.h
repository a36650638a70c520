#pragma once
// Letterbox: where the game's picture sits in a window of another shape. The picture keeps its
// aspect ratio (portrait 9:16 by default), as large as fits, centred, with bars on the two
// sides (or above and below) that are left over.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace engine {

// A rectangle of drawable pixels with the origin at the top left of the window.
struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// The largest rectangle of `aspect` (width / height) inside a drawable of that size; at least
// one pixel each way, so that a window shrunk to nothing still has a screen.
inline PictureRect FitPicture(int drawableWidth, int drawableHeight, float aspect) {
    const int w = std::max(drawableWidth, 1);
    const int h = std::max(drawableHeight, 1);
    PictureRect r;
    if (static_cast<float>(w) > static_cast<float>(h) * aspect) {
        r.height = h;
        r.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * aspect)));
    } else {
        r.width = w;
        r.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / aspect)));
    }
    r.x = (w - r.width) / 2;
    r.y = (h - r.height) / 2;
    return r;
}

// A drawable pixel (origin top left) as a point on the game's screen (origin bottom left, y
// up, the picture's size). Points in the bars land on the nearest edge of the picture, so a
// finger dragged off the picture keeps steering along its border.
inline glm::vec2 DrawableToScreen(const PictureRect& picture, glm::vec2 drawable) {
    const float x = std::clamp(drawable.x - static_cast<float>(picture.x), 0.0f,
                               static_cast<float>(picture.width));
    const float yDown = std::clamp(drawable.y - static_cast<float>(picture.y), 0.0f,
                                   static_cast<float>(picture.height));
    return {x, static_cast<float>(picture.height) - yDown};
}

// A point on the game's screen as a drawable pixel (origin top left): DrawableToScreen undone.
inline glm::vec2 ScreenToDrawable(const PictureRect& picture, glm::vec2 screen) {
    return {static_cast<float>(picture.x) + screen.x,
            static_cast<float>(picture.y + picture.height) - screen.y};
}

}  // namespace engine
