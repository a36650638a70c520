#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
struct Size {
    int width = 1080;
    int height = 1920;
    ScreenInsets insets;
};
Size& State() {
    return ProcessState::Get<Size>();
}
// An inset pair across a side of `length` pixels leaves at least one pixel between them.
void Fit(int& a, int& b, int length) {
    a = std::clamp(a, 0, std::max(length - 1, 0));
    b = std::clamp(b, 0, std::max(length - 1 - a, 0));
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}
ScreenInsets Screen::safeInsets() {
    ScreenInsets i = State().insets;
    Fit(i.left, i.right, State().width);
    Fit(i.bottom, i.top, State().height);
    return i;
}
void Screen::SetSafeInsets(ScreenInsets insets) {
    State().insets = insets;
}

}  // namespace engine
