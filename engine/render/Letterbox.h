#pragma once
// Letterbox: where the game's picture sits in a window. The picture fills any window whose shape
// lies in one of the picture's bands: portrait from 9:21 (a tall phone) to 9:16, landscape from
// 16:9 to 21:9. A window of another shape gets the largest picture of the nearest shape of the
// window's own orientation, centred, with bars on the two sides (or above and below) left over:
// a square window shows a 9:16 picture, a 4:3 one a 16:9 picture.
//
// Header-only arithmetic, so that it can be checked without a window.
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/Screen.h"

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

// The shapes (width / height) the picture may take, narrowest to widest in each orientation.
struct PictureBands {
    float portraitNarrowest = 9.0f / 21.0f;
    float portraitWidest = 9.0f / 16.0f;
    float landscapeNarrowest = 16.0f / 9.0f;
    float landscapeWidest = 21.0f / 9.0f;
};

// The shape the picture takes in a drawable of that size: the drawable's own when a band holds
// it, else the nearest shape of the drawable's orientation (a square one counts as portrait).
inline float PictureAspect(int drawableWidth, int drawableHeight, const PictureBands& bands = {}) {
    const float aspect = static_cast<float>(std::max(drawableWidth, 1)) /
                         static_cast<float>(std::max(drawableHeight, 1));
    return aspect > 1.0f ? std::clamp(aspect, bands.landscapeNarrowest, bands.landscapeWidest)
                         : std::clamp(aspect, bands.portraitNarrowest, bands.portraitWidest);
}

// The picture in a drawable of that size: the whole of it inside the bands, else letterboxed.
inline PictureRect FillPicture(int drawableWidth, int drawableHeight,
                               const PictureBands& bands = {}) {
    const int w = std::max(drawableWidth, 1);
    const int h = std::max(drawableHeight, 1);
    const float aspect = PictureAspect(w, h, bands);
    if (aspect == static_cast<float>(w) / static_cast<float>(h)) {
        return {0, 0, w, h};  // exactly, whatever the rounding below would make of it
    }
    return FitPicture(w, h, aspect);
}

// The safe insets of the whole drawable (a notched phone's) as insets of the picture inside it:
// what the bars already hold back no longer hides any of the picture.
inline ScreenInsets PictureInsets(const PictureRect& picture, int drawableWidth, int drawableHeight,
                                  const ScreenInsets& drawable) {
    const int below = drawableHeight - picture.y - picture.height;
    const int beside = drawableWidth - picture.x - picture.width;
    return {std::max(0, drawable.top - picture.y), std::max(0, drawable.right - beside),
            std::max(0, drawable.bottom - below), std::max(0, drawable.left - picture.x)};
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
