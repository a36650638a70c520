// The overlay records what was drawn in the current frame, stacking automatic labels.
#include "engine/ui/Gui.h"

#include <gtest/gtest.h>

#include "support/CoreTestWorld.h"

using engine::Gui;
using engine::GuiRect;

namespace {

// A component draws three labels from OnGUI, and the test reads the recorded list after each world
// step. Switching off the drawing or the object must leave the list empty after the next step.
class Overlay : public engine::Component {
  public:
    bool draw = true;
    void OnGUI() override {
        if (draw) {
            Gui::Label(" 59.94", 50, {1, 0, 0, 1});
            Gui::Label("two\nlines");
            Gui::Label({10, 20, 300, 40}, "placed", 20);
        }
    }
};

}  // namespace

TEST(Gui, LabelsOfTheFrameAreRecordedAndStackedFromTheTopLeft) {
    testing_support::FreshProcess fresh;
    engine::World world;
    Overlay& overlay = *world.CreateObject("Overlay").AddComponent<Overlay>();
    // Without a new list per frame, the second pass would find 6 labels.
    for (int frame = 0; frame < 2; ++frame) {  // each frame starts a new list
        world.Step();
        const auto& labels = Gui::labels();
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0].text, " 59.94");
        EXPECT_EQ(labels[0].fontSize, 50);
        EXPECT_EQ(labels[0].color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(labels[0].rect, (GuiRect{0, 0, 1080, 50 * Gui::kLineHeight}));
        EXPECT_EQ(labels[1].fontSize, Gui::kDefaultFontSize);
        EXPECT_EQ(labels[1].rect.y, labels[0].rect.height);
        // Two lines at the default size of 14; the line break doubles the height.
        EXPECT_FLOAT_EQ(labels[1].rect.height, 2 * 14 * Gui::kLineHeight);
        EXPECT_EQ(labels[2].rect, (GuiRect{10, 20, 300, 40}));
    }
    overlay.draw = false;
    world.Step();
    EXPECT_TRUE(Gui::labels().empty());
    overlay.draw = true;
    // Drawing is on again, so only the inactive object can explain the empty list.
    overlay.gameObject().SetActive(false);
    world.Step();
    EXPECT_TRUE(Gui::labels().empty());
}
