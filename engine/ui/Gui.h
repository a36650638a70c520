#pragma once
// Gui: the immediate-mode overlay that components draw from their OnGUI hook.
//
// Coordinates are screen pixels with the origin at the top left and y growing downwards, as
// overlays are laid out. Label(text, ...) without a rectangle stacks labels from the top-left
// corner down, one line of fontSize * kLineHeight pixels per line of text, as wide as the
// screen. What was drawn is recorded per frame: the list is cleared when the first label of a
// new frame is drawn, and reads as empty in a frame that drew nothing, so the window (and a
// test after World::Step) sees exactly the labels of the frame's render phase.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const GuiRect&, const GuiRect&) = default;
};

struct GuiLabel {
    std::string text;
    int fontSize = 0;
    Color color;
    GuiRect rect;
};

class Gui {
  public:
    static constexpr int kDefaultFontSize = 14;
    static constexpr float kLineHeight = 1.2f;  // line advance in units of the font size

    // In the automatic layout, below the labels drawn before it this frame.
    static void Label(std::string_view text, int fontSize = kDefaultFontSize,
                      Color color = Color::White());
    static void Label(const GuiRect& rect, std::string_view text, int fontSize = kDefaultFontSize,
                      Color color = Color::White());

    // The labels of the current frame, in the order they were drawn.
    static const std::vector<GuiLabel>& labels();
};

}  // namespace engine
