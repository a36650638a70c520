#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using engine::DrawableToScreen;
using engine::FitPicture;
using engine::PictureRect;

TEST(Letterbox, KeepsThePortraitShapeInAnyWindow) {
    struct Case {
        int w, h;
        PictureRect expected;
    };
    const float portrait = 540.0f / 960.0f;
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},       // the default window: no bars
        {1080, 1920, {0, 0, 1080, 1920}},   // high DPI: the same picture, twice the pixels
        {1920, 1080, {656, 0, 608, 1080}},  // landscape fullscreen: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller than portrait: bars above and below
        {0, 0, {0, 0, 1, 1}},               // minimised to nothing: still a screen
    };
    for (const Case& c : cases) {
        const PictureRect r = FitPicture(c.w, c.h, portrait);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WindowPixelsBecomeScreenPointsFromTheBottomLeft) {
    const PictureRect picture{656, 0, 608, 1080};
    // The picture's top-left corner is the screen's (0, height); its bottom-right is (width, 0).
    EXPECT_EQ(DrawableToScreen(picture, {656, 0}), glm::vec2(0, 1080));
    EXPECT_EQ(DrawableToScreen(picture, {1264, 1080}), glm::vec2(608, 0));
    EXPECT_EQ(DrawableToScreen(picture, {960, 540}), glm::vec2(304, 540));
    // In the bars: held to the nearest edge of the picture.
    EXPECT_EQ(DrawableToScreen(picture, {10, 100}), glm::vec2(0, 980));
    EXPECT_EQ(DrawableToScreen(picture, {1900, 2000}), glm::vec2(608, 0));
    // And back, as scripted input in the window goes: every point of the picture round-trips.
    for (const glm::vec2 screen : {glm::vec2(0, 1080), glm::vec2(608, 0), glm::vec2(304, 540)}) {
        EXPECT_EQ(DrawableToScreen(picture, engine::ScreenToDrawable(picture, screen)), screen);
    }
}
