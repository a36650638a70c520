#pragma once
// Screen: the size of the (simulated or real) screen in pixels. Headless runs use the size set
// here (--screen WxH); the window sets it to its picture's size in drawable pixels.
//
// The safe insets are the strips along the edges that a notched phone's camera cut-out, rounded
// corners or home indicator may hide (--safe-area, or the browser's safe-area insets): the UI
// keeps its buttons out of them (engine/ui/SafeArea.h).

namespace engine {

struct ScreenInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
    friend bool operator==(const ScreenInsets&, const ScreenInsets&) = default;
};

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // In pixels of the screen; each at least 0 and together less than the screen.
    static ScreenInsets safeInsets();
    static void SetSafeInsets(ScreenInsets insets);
};

}  // namespace engine
