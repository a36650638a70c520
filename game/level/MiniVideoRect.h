#pragma once
// The floating "mini_video" native ad's rectangle on the main menu, in screen pixels, scaled
// from a 450-pixel-wide ad on a 1080-pixel-wide screen. Single precision, fractions dropped,
// in this order: w = W / 1080 x 450; h = w x 1.2 (from the whole w); x = 10; y = H x 0.07.
struct MiniVideoRect {
    int width;
    int height;
    int x;
    int y;
    friend bool operator==(const MiniVideoRect&, const MiniVideoRect&) = default;
};

inline MiniVideoRect MiniVideoRectFor(int screenWidth, int screenHeight) {
    const int w = static_cast<int>(static_cast<float>(screenWidth) / 1080.0f * 450.0f);
    const int h = static_cast<int>(static_cast<float>(w) * 1.2f);
    const int y = static_cast<int>(static_cast<float>(screenHeight) * 0.07f);
    return {w, h, 10, y};
}
