#pragma once
// UiRenderer: draws the UI canvases and the OnGUI labels of the frame into an ImGui draw list.
//
// Graphics are drawn in the UI's draw order and by its rule for what is shown, the ones its
// hit tests see (GraphicsInDrawOrder: canvases by sortingOrder, parents below their children,
// nothing under a scale of 0). Images are flat colours with rounded corners and a soft shadow
// under opaque panels, only their filled part when filled. A sprite name picks no file (the
// game's look is drawn, not loaded) but a shape: "square" (no rounding, no shadow), or an icon
// centred in the rectangle: "circle", "pause" (two bars), "cross" (a close mark), "hand" (a
// pointing hand, its fingertip at the top centre), "speaker" and "note" (sound and music on),
// "speakerOff" and "noteOff" (the same struck through). Raw images
// show their texture; texts are aligned in their rectangle, wrapped at its width and scaled
// with it, light ones over a dark shadow so that they read over the scene. A button's target
// graphic is drawn in its colour times the button's tint, so hover and press show. OnGUI
// labels come last, over the canvases.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/render/UiSpace.h"

struct ImDrawList;
struct ImFont;

namespace engine {

class World;
class Graphic;

class UiRenderer {
  public:
    // `needGlyphs` hears every text to be drawn, so the font can grow to cover it first.
    using GlyphRequest = std::function<void(std::string_view text)>;
    UiRenderer(TextureCache& textures, GlyphRequest needGlyphs)
        : textures_(textures), needGlyphs_(std::move(needGlyphs)) {}
    // A frame in two calls: first what the world's UI shows, with its texts passed to
    // `needGlyphs`; then, once the font has them, the drawing.
    void Prepare(World& world);
    void Draw(const UiSpace& space, ImDrawList& list, ImFont& font);

  private:
    TextureCache& textures_;
    GlyphRequest needGlyphs_;
    std::vector<Graphic*> graphics_;  // from Prepare, in draw order
};

}  // namespace engine
