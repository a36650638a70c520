/*
 * Both Label overloads append to one process-wide overlay, and labels() reads it back. All three
 * reach it through ThisFrame(), which discards the previous frame's content on first use, so no
 * separate begin or end call is needed.
 */
#include "engine/ui/Gui.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Overlay {
    long long frame = -1;
    float cursorY = 0.0f;  // where the next automatic label goes
    std::vector<GuiLabel> labels;
};

Overlay& State() {
    return ProcessState::Get<Overlay>();
}

// The overlay of this frame, emptied first when the frame is a new one.
Overlay& ThisFrame() {
    Overlay& o = State();
    if (o.frame != Time::frameCount()) {
        o.frame = Time::frameCount();
        o.cursorY = 0.0f;
        o.labels.clear();
    }
    return o;
}

int LineCount(std::string_view text) {
    // A trailing newline counts as a further line, and empty text still takes one.
    return 1 + static_cast<int>(std::ranges::count(text, '\n'));
}

int EffectiveSize(int fontSize) {
    return fontSize > 0 ? fontSize : Gui::kDefaultFontSize;
}

}  // namespace

void Gui::Label(std::string_view text, int fontSize, Color color) {
    Overlay& o = ThisFrame();
    const int size = EffectiveSize(fontSize);
    // Two lines at size 14 give a height of 14 * 1.2 * 2 = 33.6 pixels, so the next automatic
    // label starts that much lower.
    const GuiRect rect{
        0.0f, o.cursorY, static_cast<float>(Screen::width()),
        static_cast<float>(size) * kLineHeight * static_cast<float>(LineCount(text))};
    o.cursorY += rect.height;
    o.labels.push_back({std::string(text), size, color, rect});
}

void Gui::Label(const GuiRect& rect, std::string_view text, int fontSize, Color color) {
    // An explicit rectangle leaves cursorY alone, so it never shifts the automatic stack.
    ThisFrame().labels.push_back({std::string(text), EffectiveSize(fontSize), color, rect});
}

const std::vector<GuiLabel>& Gui::labels() {
    return ThisFrame().labels;
}

}  // namespace engine
