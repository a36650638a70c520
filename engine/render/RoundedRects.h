#pragma once
// RoundedRects: filled rectangles with round corners for ImGui draw lists, drawn as nine
// axis-aligned quads cut from a soft-edged disc painted into the font atlas.
//
// ImGui fills a rounded shape as a fan of long thin triangles with a one-pixel fringe for its
// smooth edge. A software rasterizer pays for every block that a triangle's bounds cross, so
// such a fan costs many times its area; nine quads cost about their area, and the disc's edge,
// filtered, is as smooth as the fringe. The quads sample the font atlas, so they share one draw
// call with the text around them.
//
//     rects.Reserve(atlas);   // before the atlas is built
//     atlas.Build();
//     rects.Paint(atlas);     // before its pixels are uploaded
//     rects.Fill(list, min, max, IM_COL32(255, 122, 48, 255), 12.0f);
#include <imgui.h>

namespace engine {

class RoundedRects {
  public:
    void Reserve(ImFontAtlas& atlas);
    void Paint(ImFontAtlas& atlas);
    // A rectangle from `min` to `max` (points) with corners of `radius` points, at most half
    // its shorter side (a square becomes a disc); below half a point the corners are sharp.
    void Fill(ImDrawList& list, ImVec2 min, ImVec2 max, ImU32 colour, float radius) const;

  private:
    int rect_ = -1;
    ImVec2 uvMin_;  // the disc's bounding square in the atlas
    ImVec2 uvMax_;
};

}  // namespace engine
