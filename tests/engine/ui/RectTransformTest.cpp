// Canvas scaling and rectangle layout: anchors, pivot, size, nesting, and the Transform's part.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Screen.h"

using engine::Rect;
using engine::RectTransform;
using testing_support::UiFixture;

namespace {

// Compares with gtest's float tolerance of 4 units in the last place, so expected values must be
// exact to float precision. x and y are the lower left corner, with y growing upwards.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

class RectTransformTest : public UiFixture {};

}  // namespace

// The scale is 2 to the power of the blend of log2(width / 1080) and log2(height / 1920), weighted
// by match. For 2160x1920 at 0.5 the logs are 1 and 0, the blend is 0.5 and the scale is the
// square root of 2; a plain average of the ratios would give 1.5.
TEST_F(RectTransformTest, CanvasScaleBlendsWidthAndHeightInLogSpace) {
    struct Case {
        int screenW, screenH;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f},
        {540, 960, 0.0f, 0.5f},
        {2160, 1920, 0.0f, 2.0f},
        {2160, 1920, 1.0f, 1.0f},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {720, 1920, 1.0f, 1.0f},
    };
    auto& c = *canvas->GetComponent<engine::Canvas>();
    for (const Case& k : cases) {
        engine::Screen::SetSize(k.screenW, k.screenH);
        c.SetMatchWidthOrHeight(k.match);
        EXPECT_FLOAT_EQ(c.scaleFactor(), k.scale)
            << k.screenW << "x" << k.screenH << " " << k.match;
        // The canvas measures the screen in its own units, so its size times the scale must give
        // the pixels back, whatever the match.
        EXPECT_FLOAT_EQ(c.size().x * c.scaleFactor(), static_cast<float>(k.screenW));
    }
}

// Expand fits the whole reference rectangle on every screen: the spare room goes up and down on
// a tall phone and across in landscape, and widgets anchored to an edge follow that edge.
TEST_F(RectTransformTest, AnExpandingCanvasKeepsTheReferenceRectangleWholeOnEveryScreen) {
    auto& c = *canvas->GetComponent<engine::Canvas>();
    // Expanding takes the smaller of the two ratios. At 1920x1080 these are 1.778 and 0.5625, so
    // the scale is 0.5625 and the canvas is 1920 / 0.5625 = 3413.33 units wide and 1920 high.
    c.screenMatchMode = engine::ScreenMatchMode::Expand;
    c.SetMatchWidthOrHeight(0.5f);  // not used when expanding
    auto& top = *world.CreateObject("Top", &canvas->transform()).AddComponent<RectTransform>();
    // Equal anchors make a point, here the middle of the top edge, so sizeDelta is the full size.
    // With the centred pivot, an offset of -50 puts the top of the 100-unit-high widget exactly on
    // that edge.
    top.anchorMin = top.anchorMax = {0.5f, 1.0f};
    top.sizeDelta = {200, 100};
    top.anchoredPosition = {0, -50};
    struct Case {
        int screenW, screenH;
        float scale;
        glm::vec2 size;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},
        {540, 960, 0.5f, {1080, 1920}},
        {1080, 2520, 1.0f, {1080, 2520}},           // 9:21: taller
        {1920, 1080, 0.5625f, {3413.3333f, 1920}},  // landscape: wider
    };
    for (const Case& k : cases) {
        engine::Screen::SetSize(k.screenW, k.screenH);
        EXPECT_FLOAT_EQ(c.scaleFactor(), k.scale) << k.screenW << "x" << k.screenH;
        EXPECT_NEAR(c.size().x, k.size.x, 1e-2f) << k.screenW << "x" << k.screenH;
        EXPECT_NEAR(c.size().y, k.size.y, 1e-2f) << k.screenW << "x" << k.screenH;
        // The top-anchored widget touches the top of every screen.
        const Rect r = top.screenRect();
        EXPECT_NEAR(r.y + r.height, static_cast<float>(k.screenH), 1e-2f) << k.screenW;
    }
}

TEST_F(RectTransformTest, CanvasRefusesABrokenReferenceOrMatch) {
    auto& c = *canvas->GetComponent<engine::Canvas>();
    // A zero or NaN reference would spoil the division that yields the scale, so it is refused
    // with an exception.
    EXPECT_THROW(c.SetReferenceResolution({0, 1920}), std::invalid_argument);
    EXPECT_THROW(c.SetReferenceResolution({1080, NAN}), std::invalid_argument);
    EXPECT_THROW(c.SetMatchWidthOrHeight(NAN), std::invalid_argument);
    // A finite match out of range is clamped to 1 instead of being refused.
    c.SetMatchWidthOrHeight(3.0f);
    EXPECT_EQ(c.matchWidthOrHeight(), 1.0f);
    // The refused calls above must leave the earlier resolution in place.
    EXPECT_EQ(c.referenceResolution(), glm::vec2(1080, 1920));
}

TEST_F(RectTransformTest, CentredWidgetScalesWithTheScreen) {
    engine::GameObject& w = Widget("W", {10, 20}, {200, 100});
    const auto& rt = *w.GetComponent<RectTransform>();
    ExpectRect(rt.rect(), -100, -50, 200, 100);
    // The pivot lands at (540, 960) + (10, 20) = (550, 980), and half the size is taken off to
    // reach the corner (450, 930).
    ExpectRect(rt.screenRect(), 450, 930, 200, 100);
    engine::Screen::SetSize(540, 960);
    ExpectRect(rt.rect(), -100, -50, 200, 100);  // canvas units do not change
    ExpectRect(rt.screenRect(), 225, 465, 100, 50);
}

TEST_F(RectTransformTest, StretchedParentAndCornerAnchoredChild) {
    engine::GameObject& bar = Widget("Bar", {0, 0}, {-20, 0});
    // With separate anchors, sizeDelta is added to the anchored area. That area is 1080 x 192, so
    // -20 leaves a width of 1060, centred, which starts at x = 10.
    auto& b = *bar.GetComponent<RectTransform>();
    b.anchorMin = {0, 0};
    b.anchorMax = {1, 0.1f};
    ExpectRect(b.screenRect(), 10, 0, 1060, 192);

    engine::GameObject& icon = Widget("Icon", {0, 0}, {50, 50}, &bar);
    auto& i = *icon.GetComponent<RectTransform>();
    // Anchor and pivot are both the upper right corner, so the icon's corner sits on the bar's at
    // (1070, 192), and the icon starts at (1020, 142).
    i.anchorMin = i.anchorMax = i.pivot = {1, 1};
    ExpectRect(i.rect(), -50, -50, 50, 50);
    ExpectRect(i.screenRect(), 1020, 142, 50, 50);
    // The canvas is found through the bar, although it is not the icon's direct parent.
    EXPECT_EQ(i.canvas(), canvas->GetComponent<engine::Canvas>());
}

TEST_F(RectTransformTest, TransformOffsetAndScaleApplyAboutThePivot) {
    engine::GameObject& panel = Widget("Panel", {0, 0}, {400, 400});
    engine::GameObject& child = Widget("Child", {100, 0}, {100, 100}, &panel);
    child.transform().SetLocalPosition({8, 0, 0});  // code that nudges a widget moves it
    // The child's centre is 540 + 100 + 8 = 648, less half its width gives 598.
    ExpectRect(child.GetComponent<RectTransform>()->screenRect(), 598, 910, 100, 100);

    panel.transform().SetLocalScale({2, 2, 1});  // a pulse on the panel grows its children too
    ExpectRect(panel.GetComponent<RectTransform>()->screenRect(), 140, 560, 800, 800);
    // The panel's scale doubles the child's offset as well as its size: 108 becomes 216, so the
    // centre is at 756 and the left edge at 756 - 100 = 656.
    ExpectRect(child.GetComponent<RectTransform>()->screenRect(), 656, 860, 200, 200);
    // The local rectangle is unscaled.
    ExpectRect(child.GetComponent<RectTransform>()->rect(), -50, -50, 100, 100);
}

TEST_F(RectTransformTest, WithoutACanvasTheScreenIsTheParent) {
    engine::Screen::SetSize(540, 960);
    engine::GameObject& loose = world.CreateObject("Loose");
    auto* rt = loose.AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {30, 40};
    // One unit is one pixel here. A canvas on this 540x960 screen would have halved the size to 15
    // x 20.
    ExpectRect(rt->screenRect(), 0, 0, 30, 40);
    EXPECT_EQ(rt->canvas(), nullptr);
    // An object without a rectangle of its own gives an empty optional, not a zero-sized
    // rectangle.
    EXPECT_FALSE(engine::ScreenRectOf(world.CreateObject("Plain")).has_value());
    ExpectRect(*engine::ScreenRectOf(*canvas), 0, 0, 540, 960);
}
