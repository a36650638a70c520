// Widgets that follow the screen's shape: SafeArea keeps to what a notched phone's insets leave,
// LandscapeColumn moves a panel's centred content into a column on a wide screen.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/LandscapeColumn.h"
#include "engine/ui/SafeArea.h"

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using testing_support::UiFixture;

namespace {

class ScreenFitTest : public UiFixture {
  protected:
    ScreenFitTest() {
        canvas->GetComponent<engine::Canvas>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    }
    // A widget stretched over its parent.
    RectTransform& Panel(const char* name) {
        auto& rect = *Widget(name, {0, 0}, {0, 0}).GetComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        return rect;
    }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.05f);
    EXPECT_NEAR(r.y, y, 0.05f);
    EXPECT_NEAR(r.width, w, 0.05f);
    EXPECT_NEAR(r.height, h, 0.05f);
}

}  // namespace

TEST_F(ScreenFitTest, TheSafeAreaFollowsTheInsetsAndTheScreen) {
    Screen::SetSize(1170, 2532);
    Screen::SetSafeInsets({141, 0, 102, 0});
    RectTransform& safe = Panel("Safe");
    safe.gameObject().AddComponent<engine::SafeArea>();
    auto& corner =
        *Widget("Pause", {0, 0}, {100, 100}, &safe.gameObject()).GetComponent<RectTransform>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    ExpectRect(safe.screenRect(), 0, 102, 1170, 2532 - 141 - 102);
    // A widget in the top corner sits just below the cut-out.
    EXPECT_NEAR(corner.screenRect().y + corner.screenRect().height, 2532 - 141, 0.05f);
    // Turned: the cut-out is on the left now, and the next frame follows.
    Screen::SetSize(2532, 1170);
    Screen::SetSafeInsets({0, 0, 63, 141});
    world.Step();
    ExpectRect(safe.screenRect(), 141, 63, 2532 - 141, 1170 - 63);
    // Insets larger than the screen leave a pixel of it, never a rectangle turned inside out.
    Screen::SetSafeInsets({5000, 0, 5000, 0});
    world.Step();
    EXPECT_GE(safe.screenRect().height, 0.0f);
    EXPECT_EQ(Screen::safeInsets().top + Screen::safeInsets().bottom, 1169);
}

TEST_F(ScreenFitTest, ALandscapeColumnMovesOnlyTheCentredChildren) {
    RectTransform& panel = Panel("Panel");
    auto& card =
        *Widget("Card", {0, 0}, {400, 200}, &panel.gameObject()).GetComponent<RectTransform>();
    auto& left =
        *Widget("Left", {100, 0}, {100, 100}, &panel.gameObject()).GetComponent<RectTransform>();
    left.anchorMin = left.anchorMax = {0, 0.5f};
    auto& shade =
        *Widget("Shade", {0, 0}, {0, 0}, &panel.gameObject()).GetComponent<RectTransform>();
    shade.anchorMin = {0, 0};
    shade.anchorMax = {1, 1};
    // Added after its children, as a scene builds them.
    auto& column = *panel.gameObject().AddComponent<engine::LandscapeColumn>();
    column.xMin = 0.5f;
    column.xMax = 1.0f;
    world.Step();
    // Portrait: as laid out.
    EXPECT_NEAR(card.screenRect().x, 540 - 200, 0.05f);
    Screen::SetSize(1920, 1080);  // 3413 x 1920 canvas units at 0.5625 pixels each
    world.Step();
    EXPECT_NEAR(card.screenRect().x + card.screenRect().width * 0.5f, 1920 * 0.75f, 0.05f);
    EXPECT_NEAR(left.screenRect().x, 50 * 0.5625f, 0.05f) << "anchored to the left edge: stays";
    ExpectRect(shade.screenRect(), 0, 0, 1920, 1080);
    Screen::SetSize(1080, 1920);  // turned back
    world.Step();
    EXPECT_NEAR(card.screenRect().x, 540 - 200, 0.05f);
}
