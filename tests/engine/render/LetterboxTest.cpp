#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using engine::DrawableToScreen;
using engine::FillPicture;
using engine::PictureRect;

TEST(Letterbox, FillsEveryPhoneShapeAndLetterboxesTheRest) {
    struct Case {
        int w, h;
        PictureRect expected;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // the default window, 9:16
        {1080, 1920, {0, 0, 1080, 1920}},    // high DPI: the same picture, twice the pixels
        {1170, 2532, {0, 0, 1170, 2532}},    // a notched phone, 9:19.5
        {1080, 2520, {0, 0, 1080, 2520}},    // the tallest band's end, 9:21
        {540, 1400, {0, 70, 540, 1260}},     // taller than 9:21: bars above and below
        {960, 960, {210, 0, 540, 960}},      // square: a 9:16 picture, bars left and right
        {1920, 1080, {0, 0, 1920, 1080}},    // landscape fullscreen, 16:9
        {2532, 1170, {0, 0, 2532, 1170}},    // the phone turned
        {1024, 768, {0, 96, 1024, 576}},     // 4:3 landscape: a 16:9 picture, bars above and below
        {3000, 1000, {333, 0, 2333, 1000}},  // wider than 21:9: bars left and right
        {0, 0, {0, 0, 1, 1}},                // minimised to nothing: still a screen
    };
    for (const Case& c : cases) {
        const PictureRect r = FillPicture(c.w, c.h);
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

// A notch's inset counts only for the part of it that reaches into the picture.
TEST(Letterbox, TheSafeInsetsOfTheWindowBecomeThoseOfThePicture) {
    const engine::ScreenInsets phone{141, 0, 102, 0};
    EXPECT_EQ(engine::PictureInsets(FillPicture(1170, 2532), 1170, 2532, phone), phone);
    // Taller than 9:21: the bars above and below take part of each inset.
    const PictureRect tall = FillPicture(1000, 2500);
    ASSERT_EQ(tall.y, 83);
    EXPECT_EQ(engine::PictureInsets(tall, 1000, 2500, phone), (engine::ScreenInsets{58, 0, 18, 0}));
    // Turned, with the notch on the left and the picture letterboxed across: nothing is left.
    const PictureRect wide = FillPicture(3000, 1000);
    EXPECT_EQ(engine::PictureInsets(wide, 3000, 1000, {0, 0, 0, 141}), (engine::ScreenInsets{}));
}
