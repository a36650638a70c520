/*
 * Holds the screen's pixel size in one Size record obtained from ProcessState, starting at 1080 by
 * 1920 until SetSize replaces both values.
 */
#include "engine/core/Screen.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
struct Size {
    int width = 1080;
    int height = 1920;
};
Size& State() {
    return ProcessState::Get<Size>();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
void Screen::SetSize(int width, int height) {
    State() = {width, height};
}

}  // namespace engine
