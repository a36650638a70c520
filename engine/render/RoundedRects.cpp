#include "engine/render/RoundedRects.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Big enough that the largest corners (pills some 50 points high) stay round when stretched,
// small enough that the smallest ones do not shimmer when shrunk without mipmaps.
constexpr int kDiscRadius = 16;
constexpr int kPadding = 1;  // clear texels around the disc, so filtering never reaches a glyph
constexpr int kSide = 2 * (kDiscRadius + kPadding);

}  // namespace

void RoundedRects::Reserve(ImFontAtlas& atlas) {
    rect_ = atlas.AddCustomRectRegular(kSide, kSide);
}

void RoundedRects::Paint(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(rect_);
    const float centre = static_cast<float>(kSide) * 0.5f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Coverage of the texel by the disc, from its centre's distance to the rim.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre,
                                       static_cast<float>(y) + 0.5f - centre);
            const float coverage =
                std::clamp(static_cast<float>(kDiscRadius) - d + 0.5f, 0.0f, 1.0f);
            pixels[(rect.Y + y) * width + rect.X + x] =
                static_cast<unsigned char>(std::lround(coverage * 255.0f));
        }
    }
    const ImVec2 texel(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
    uvMin_ = ImVec2(static_cast<float>(rect.X + kPadding) * texel.x,
                    static_cast<float>(rect.Y + kPadding) * texel.y);
    uvMax_ = ImVec2(static_cast<float>(rect.X + kSide - kPadding) * texel.x,
                    static_cast<float>(rect.Y + kSide - kPadding) * texel.y);
}

void RoundedRects::Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour,
                        float radius) const {
    radius = std::min(radius, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (!(radius >= 0.5f) || rect_ < 0) {
        list.AddRectFilled(min, max, colour);  // two triangles
        return;
    }
    // Corners show the disc's quarters; edges stretch its middle row or column; the centre
    // its opaque middle.
    const ImVec2 mid((uvMin_.x + uvMax_.x) * 0.5f, (uvMin_.y + uvMax_.y) * 0.5f);
    const float xs[4] = {min.x, min.x + radius, max.x - radius, max.x};
    const float ys[4] = {min.y, min.y + radius, max.y - radius, max.y};
    const float us[4] = {uvMin_.x, mid.x, mid.x, uvMax_.x};
    const float vs[4] = {uvMin_.y, mid.y, mid.y, uvMax_.y};
    list.PrimReserve(9 * 6, 9 * 4);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            list.PrimRectUV(ImVec2(xs[column], ys[row]), ImVec2(xs[column + 1], ys[row + 1]),
                            ImVec2(us[column], vs[row]), ImVec2(us[column + 1], vs[row + 1]),
                            colour);
        }
    }
}

}  // namespace engine
