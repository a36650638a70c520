#pragma once
// Screen: the size of the (simulated or real) screen in pixels. Headless runs use the size set
// here (--screen WxH); the window sets it to its drawable size.

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace engine
