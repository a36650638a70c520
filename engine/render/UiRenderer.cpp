/*
 * Turns a world's visible UI graphics and the immediate GUI labels into ImGui draw-list calls. The
 * work is split in two: Prepare gathers the graphics and hands their texts to the glyph callback,
 * and Draw then paints that gathered list, empties it and puts the labels on top. Each graphic is
 * drawn by its concrete type with its own colour times a button's tint, and its rectangles are
 * converted to points through UiSpace. Sprites are vector shapes chosen by name, and both widget
 * texts and labels go through the same wrapping and aligning code.
 */
#include "engine/render/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

ImVec2 Im(glm::vec2 v) {
    return {v.x, v.y};
}

// Channels are clamped first because colours come from widgets, labels and tint products, and
// nothing here keeps those between 0 and 1.
ImU32 ToU32(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
               std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)));
}

// Alpha multiplies too: a half-transparent graphic under a tint of alpha 0.5 ends up at 0.25.
Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Everything the widgets need while they are drawn.
struct CanvasPass {
    const UiSpace& space;
    ImDrawList& list;
    ImFont& font;
    TextureCache& textures;
    float scale = 1.0f;  // screen pixels per canvas unit of the graphic being drawn
    // Filled for the whole list before drawing starts; a graphic without an entry keeps its own
    // colour.
    std::unordered_map<const Graphic*, Color> tints;
};

// The lines of `text` as they are drawn `width` points wide at `size` points.
std::vector<std::string_view> WrapLines(ImFont& font, float size, std::string_view text,
                                        float width) {
    // The views point into the characters of `text`, so they hold only as long as the caller's
    // string lives unchanged.
    std::vector<std::string_view> lines;
    // ImGui's wrap function takes a scale relative to the font's baked size, not a size in points.
    const float scale = size / font.FontSize;
    std::size_t start = 0;
    // The last source line has `end` at text.size(), so `start` becomes one more than the size and
    // the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const char* at = text.data() + start;
        const char* stop = text.data() + end;
        do {
            // A width of zero or less turns wrapping off: only newlines then break the text.
            const char* cut =
                width > 0.0f ? font.CalcWordWrapPositionA(scale, at, stop, width) : stop;
            if (cut == at) {
                cut = at + 1;  // not even one character fits: still show it
            }
            lines.emplace_back(at, static_cast<std::size_t>(cut - at));
            at = cut;
            // The spaces at a wrap point belong to neither row; left in, they would indent the
            // next row and shift centred text.
            while (at < stop && *at == ' ') {
                ++at;
            }
        } while (at < stop);
        start = end + 1;
    }
    return lines;
}

void DrawAligned(ImDrawList& list, ImFont& font, float size, ImU32 colour, ImVec2 min, ImVec2 max,
                 std::string_view text, TextAnchor anchor) {
    const std::vector<std::string_view> lines = WrapLines(font, size, text, max.x - min.x);
    // Rows are 1.15 times the font size apart: at size 20 a row is 23 high, and two rows make a
    // total of 46.
    const float lineHeight = size * 1.15f;
    const float total = lineHeight * static_cast<float>(lines.size());
    // Relies on TextAnchor counting row by row, three columns to a row: value 5 gives row 1,
    // column 2, which is middle right.
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    // Nothing is clipped. In a box 100 high, a middle block of 46 starts 27 below the top; a block
    // taller than its box spills out evenly at both ends when centred, and upwards when aligned to
    // the bottom.
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - total) * 0.5f : max.y - total;
    for (std::string_view line : lines) {
        // Each row is measured by itself and without a wrap width, since it has already been cut
        // to fit; centring and right alignment therefore work row by row.
        const float w =
            font.CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
        const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
        // Half of the row's spare height goes above the glyphs: 1.5 for a size of 20 in a row of
        // 23.
        list.AddText(&font, size, ImVec2(x, y + (lineHeight - size) * 0.5f), colour, line.data(),
                     line.data() + line.size());
        y += lineHeight;
    }
}

// Sprites name shapes drawn here, not files: the game's look is drawn.
enum class Shape {
    Rounded,
    Square,
    Circle,
    Pause,
    Cross,
    Hand,
    Speaker,
    SpeakerOff,
    Note,
    NoteOff
};

// The match is exact, including case. A new shape needs an entry in this table, and also a branch
// in DrawIcon unless it is a plain rectangle.
Shape ShapeOf(const std::string& sprite) {
    static constexpr std::pair<std::string_view, Shape> kShapes[] = {
        {"square", Shape::Square},         {"circle", Shape::Circle}, {"pause", Shape::Pause},
        {"cross", Shape::Cross},           {"hand", Shape::Hand},     {"speaker", Shape::Speaker},
        {"speakerOff", Shape::SpeakerOff}, {"note", Shape::Note},     {"noteOff", Shape::NoteOff}};
    for (const auto& [name, shape] : kShapes) {
        if (sprite == name) {
            return shape;
        }
    }
    // A name not in the table is no error: the image becomes a rounded panel.
    return Shape::Rounded;
}

// Scales the alpha already in the colour and leaves the other channels alone; the fraction is cut
// off, not rounded. `share` must stay within 0 to 1, because an alpha above 255 would not fit its
// eight bits.
ImU32 WithAlpha(ImU32 colour, float share) {
    const auto alpha = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) * share;
    return (colour & ~IM_COL32_A_MASK) | (static_cast<ImU32>(alpha) << IM_COL32_A_SHIFT);
}

// A pointing hand seen from above, the tip of its index finger at the top centre: drawn once a
// little larger in a dark ink as its edge, then in its colour.
void DrawHand(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    // The ink follows the hand's own alpha so that both fade together: for a colour alpha of 128
    // the share is about 0.4 and the ink's alpha 102.
    const ImU32 ink =
        WithAlpha(IM_COL32(20, 24, 40, 255),
                  static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f * 0.8f);
    struct Coat {
        float grow;  // points added all round
        ImU32 fill;
    };
    // The whole hand is inked before any of it is coloured, so the ink of one part never lies over
    // the colour of another and only the outer edge stays dark.
    for (const Coat coat : {Coat{0.035f * s, ink}, Coat{0.0f, colour}}) {
        const float grow = coat.grow;
        const ImU32 fill = coat.fill;
        const auto box = [&](float x0, float y0, float x1, float y1, float round) {
            // Coordinates are fractions of `s` from the centre, with y growing downwards. `grow`
            // is added to the corner radius as well, so the edge keeps an even width round the
            // corners.
            list.AddRectFilled(ImVec2(c.x + x0 * s - grow, c.y + y0 * s - grow),
                               ImVec2(c.x + x1 * s + grow, c.y + y1 * s + grow), fill,
                               round * s + grow);
        };
        box(-0.09f, -0.45f, 0.09f, 0.1f, 0.09f);  // the index finger
        box(-0.2f, -0.08f, 0.3f, 0.42f, 0.13f);   // the palm
        for (int i = 0; i < 3; ++i) {             // the folded fingers
            // Each finger is 0.1 wide but only 0.08 further right than the last, so neighbours
            // overlap and leave no gap.
            const float x = 0.06f + 0.08f * static_cast<float>(i);
            box(x, -0.12f + 0.02f * static_cast<float>(i), x + 0.1f, 0.08f, 0.05f);
        }
        // A line grows on both sides of its axis, hence twice `grow` in its thickness.
        list.AddLine(ImVec2(c.x - 0.16f * s, c.y + 0.16f * s),
                     ImVec2(c.x - 0.3f * s, c.y - 0.02f * s), fill,
                     0.13f * s + 2.0f * grow);  // the thumb
    }
}

// A loudspeaker (sound) or a note (music), on; off, with a slash through it.
void DrawSoundIcon(ImDrawList& list, Shape shape, ImVec2 c, float s, ImU32 colour) {
    const float line = 0.07f * s;
    if (shape == Shape::Speaker || shape == Shape::SpeakerOff) {
        list.AddRectFilled(ImVec2(c.x - 0.3f * s, c.y - 0.1f * s),
                           ImVec2(c.x - 0.14f * s, c.y + 0.1f * s), colour);
        // The cone starts at -0.16, a little inside the box that ends at -0.14, so that no seam
        // shows between them.
        list.AddQuadFilled(ImVec2(c.x - 0.16f * s, c.y - 0.1f * s),
                           ImVec2(c.x + 0.02f * s, c.y - 0.26f * s),
                           ImVec2(c.x + 0.02f * s, c.y + 0.26f * s),
                           ImVec2(c.x - 0.16f * s, c.y + 0.1f * s), colour);
        if (shape == Shape::Speaker) {
            // Two sound waves, arcs of 0.9 radians above and below the rightward direction,
            // centred on the cone's mouth. PathStroke empties the path, so each arc is stroked by
            // itself.
            for (const float r : {0.14f, 0.26f}) {
                list.PathArcTo(ImVec2(c.x + 0.02f * s, c.y), r * s, -0.9f, 0.9f, 12);
                list.PathStroke(colour, 0, line);
            }
        }
    } else {
        list.AddCircleFilled(ImVec2(c.x - 0.1f * s, c.y + 0.18f * s), 0.11f * s, colour, 20);
        // The stem ends at the height of the head's centre, inside the circle, which hides its
        // square foot.
        list.AddRectFilled(ImVec2(c.x - 0.01f * s - line * 0.5f, c.y - 0.28f * s),
                           ImVec2(c.x - 0.01f * s + line * 0.5f, c.y + 0.18f * s), colour);
        list.AddQuadFilled(ImVec2(c.x - 0.01f * s - line * 0.5f, c.y - 0.28f * s),
                           ImVec2(c.x + 0.2f * s, c.y - 0.18f * s),
                           ImVec2(c.x + 0.2f * s, c.y - 0.07f * s),
                           ImVec2(c.x - 0.01f * s, c.y - 0.16f * s), colour);
    }
    if (shape == Shape::SpeakerOff || shape == Shape::NoteOff) {
        // Drawn last so that it crosses the icon; its red is fixed, but its alpha is the icon's,
        // so it fades along with it.
        list.AddLine(ImVec2(c.x - 0.34f * s, c.y + 0.34f * s),
                     ImVec2(c.x + 0.34f * s, c.y - 0.34f * s),
                     IM_COL32(200, 40, 40, (colour >> IM_COL32_A_SHIFT) & 0xFF), 0.09f * s);
    }
}

// An icon fills the middle of its rectangle, in its own proportions.
void DrawIcon(ImDrawList& list, Shape shape, ImVec2 tl, ImVec2 br, ImU32 colour) {
    const ImVec2 centre((tl.x + br.x) * 0.5f, (tl.y + br.y) * 0.5f);
    // The shorter side sets the size, so a wide button does not stretch its icon.
    const float side = std::min(br.x - tl.x, br.y - tl.y);
    if (shape == Shape::Circle) {
        list.AddCircleFilled(centre, side * 0.5f, colour, 32);
    } else if (shape == Shape::Pause) {
        // For a side of 100 each bar is 16 wide and 60 high and starts 10 away from the centre.
        const float w = side * 0.16f;
        const float h = side * 0.3f;
        const float gap = side * 0.1f;
        for (float sign : {-1.0f, 1.0f}) {
            const float x = centre.x + sign * (gap + w * 0.5f);
            list.AddRectFilled(ImVec2(x - w * 0.5f, centre.y - h),
                               ImVec2(x + w * 0.5f, centre.y + h), colour, w * 0.3f);
        }
    } else if (shape == Shape::Hand) {
        DrawHand(list, centre, side, colour);
    } else if (shape != Shape::Cross) {
        // Every shape without a branch of its own lands here, and DrawSoundIcon draws whatever is
        // not a speaker as a note. Rounded and Square must not reach this point; DrawImage keeps
        // them back.
        DrawSoundIcon(list, shape, centre, side, colour);
    } else {
        const float r = side * 0.24f;
        const float thickness = side * 0.12f;
        list.AddLine(ImVec2(centre.x - r, centre.y - r), ImVec2(centre.x + r, centre.y + r), colour,
                     thickness);
        list.AddLine(ImVec2(centre.x - r, centre.y + r), ImVec2(centre.x + r, centre.y - r), colour,
                     thickness);
    }
}

void DrawImage(CanvasPass& pass, const Image& image, const Color& colour) {
    glm::vec2 tl;
    glm::vec2 br;
    const Rect drawn = image.drawnRect();
    if (drawn.width <= 0.0f || drawn.height <= 0.0f || colour.a <= 0.0f) {
        return;
    }
    pass.space.ToPoints(drawn, tl, br);
    const Shape shape = ShapeOf(image.sprite);
    if (shape != Shape::Rounded && shape != Shape::Square) {
        DrawIcon(pass.list, shape, Im(tl), Im(br), ToU32(colour));
        return;
    }
    // Panels and buttons get round corners; a backdrop across the whole picture stays square.
    const bool backdrop = drawn.width >= static_cast<float>(pass.space.picture.width) - 1.0f;
    // The radius is a quarter of the shorter side, but at most 14 canvas units. With one point per
    // canvas unit, a 200 by 40 button gets 10 and a 200 by 100 panel gets 14.
    const float radius = backdrop || shape == Shape::Square
                             ? 0.0f
                             : std::min(std::min(br.x - tl.x, br.y - tl.y) * 0.25f,
                                        pass.space.ToPoints(14.0f * pass.scale));
    const float lift = pass.space.ToPoints(4.0f * pass.scale);
    // A soft shadow just below the panel, which must be drawn before it. Translucent panels get
    // none, as it would show through them, nor do panels no higher than twice the lift.
    if (!backdrop && shape == Shape::Rounded && colour.a >= 0.99f && br.y - tl.y > 2.0f * lift) {
        pass.list.AddRectFilled(ImVec2(tl.x, tl.y + lift), ImVec2(br.x, br.y + lift),
                                IM_COL32(20, 30, 60, 45), radius);
    }
    pass.list.AddRectFilled(Im(tl), Im(br), ToU32(colour), radius);
}

void DrawRawImage(CanvasPass& pass, const RawImage& image, const Color& colour) {
    if (!image.texture) {
        return;
    }
    glm::vec2 tl;
    glm::vec2 br;
    pass.space.ToPoints(image.GetComponent<RectTransform>()
                            ? image.GetComponent<RectTransform>()->screenRect()
                            : Rect{},
                        tl, br);
    const auto id = static_cast<std::intptr_t>(pass.textures.Get(image.texture));
    // Textures are stored bottom row first: the top of the rectangle shows v = 1.
    pass.list.AddImage(reinterpret_cast<ImTextureID>(id), Im(tl), Im(br), ImVec2(0, 1),
                       ImVec2(1, 0), ToU32(colour));
}

void DrawText(CanvasPass& pass, const Text& text, const Color& colour) {
    const RectTransform* rect = text.GetComponent<RectTransform>();
    if (!rect || text.text.empty()) {
        return;
    }
    glm::vec2 tl;
    glm::vec2 br;
    const Rect screen = rect->screenRect();
    pass.space.ToPoints(screen, tl, br);
    // The glyphs grow and shrink with the rectangle's scales, as a pulsing button's label does.
    const float local = rect->rect().height;
    // For example, a rectangle 50 units high shown 110 pixels high turns font size 20 into 44
    // pixels. A rectangle without height gives no such ratio, so the canvas scale stands in.
    const float unitsToPixels = local > 0.0f ? screen.height / local : pass.scale;
    const float size =
        pass.space.ToPoints(static_cast<float>(std::max(text.fontSize, 1)) * unitsToPixels);
    // A light text gets a dark edge all round and a drop shadow, so it reads over the brightest
    // track as over a panel.
    if (0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b > 0.5f && colour.a > 0.0f) {
        // Both widths follow the text size but never fall below one point: size 56 gives an edge
        // of 2 and a drop of 4, size 14 gives 1 for both.
        const float edge = std::max(1.0f, size / 28.0f);
        const float drop = std::max(1.0f, size / 14.0f);
        const int alpha = static_cast<int>(std::min(colour.a, 1.0f) * 255.0f);
        const ImU32 ink = IM_COL32(10, 14, 28, alpha * 3 / 5);
        const ImU32 dropInk = IM_COL32(10, 14, 28, alpha * 2 / 5);
        // Both corners move by the same offset, so the box keeps its width and each dark copy
        // wraps like the text it lies under.
        const auto dark = [&](float dx, float dy, ImU32 shade) {
            DrawAligned(pass.list, pass.font, size, shade, ImVec2(tl.x + dx, tl.y + dy),
                        ImVec2(br.x + dx, br.y + dy), text.text, text.alignment);
        };
        dark(drop, drop, dropInk);
        for (const auto& [dx, dy] : {std::pair{-edge, -edge}, std::pair{edge, -edge},
                                     std::pair{-edge, edge}, std::pair{edge, edge}}) {
            dark(dx, dy, ink);
        }
    }
    DrawAligned(pass.list, pass.font, size, ToU32(colour), Im(tl), Im(br), text.text,
                text.alignment);
}

void DrawGraphic(CanvasPass& pass, const Graphic& graphic) {
    // Looked up by the graphic's address, the key under which Draw stored the tint.
    const auto tint = pass.tints.find(&graphic);
    const Color colour =
        tint == pass.tints.end() ? graphic.color : Times(graphic.color, tint->second);
    const Canvas* canvas = graphic.gameObject().GetComponentInParent<Canvas>();
    // Set anew for each graphic, since graphics in one list may sit under canvases of different
    // scale; it must precede the draw calls below, which size corners and text by it.
    pass.scale = canvas ? canvas->scaleFactor() : 1.0f;
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(pass, *image, colour);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        DrawRawImage(pass, *raw, colour);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(pass, *text, colour);
    }
}

// Labels have no canvas: their rectangles and font sizes are converted straight to points, with y
// counted downwards from the picture's origin.
void DrawLabels(const UiSpace& space, ImDrawList& list, ImFont& font) {
    const glm::vec2 origin = space.origin();
    for (const GuiLabel& label : Gui::labels()) {
        const float size = space.ToPoints(static_cast<float>(label.fontSize));
        const ImVec2 min(origin.x + space.ToPoints(label.rect.x),
                         origin.y + space.ToPoints(label.rect.y));
        const ImVec2 max(min.x + space.ToPoints(label.rect.width),
                         min.y + space.ToPoints(label.rect.height));
        // One sixteenth of the text size, so 2 for a size of 32, and at least one point.
        const float shadow = std::max(1.0f, size / 16.0f);
        DrawAligned(list, font, size, IM_COL32(0, 0, 0, 110),
                    ImVec2(min.x + shadow, min.y + shadow), ImVec2(max.x + shadow, max.y + shadow),
                    label.text, TextAnchor::UpperLeft);
        DrawAligned(list, font, size, ToU32(label.color), min, max, label.text,
                    TextAnchor::UpperLeft);
    }
}

}  // namespace

// Must run before Draw in each frame, since Draw consumes the list. The list holds plain pointers,
// so the graphics have to stay alive until Draw has finished.
void UiRenderer::Prepare(World& world) {
    // The same order and the same rule for what is shown as the UI's hit tests.
    graphics_ = GraphicsInDrawOrder(world);
    for (const Graphic* graphic : graphics_) {
        if (const auto* text = dynamic_cast<const Text*>(graphic); text && !text->text.empty()) {
            needGlyphs_(text->text);
        }
    }
    for (const GuiLabel& label : Gui::labels()) {
        needGlyphs_(label.text);
    }
}

void UiRenderer::Draw(const UiSpace& space, ImDrawList& list, ImFont& font) {
    CanvasPass pass{space, list, font, textures_, 1.0f, {}};
    // Tints are collected in a pass of their own because a button may colour a graphic that comes
    // earlier in the order than the button's own object. If two enabled buttons share a target,
    // the later one's tint wins.
    for (const Graphic* graphic : graphics_) {
        for (const Button* button : graphic->gameObject().GetComponents<Button>()) {
            if (button->enabled() && button->targetGraphic) {
                pass.tints[button->targetGraphic.get()] = button->tint();
            }
        }
    }
    for (const Graphic* graphic : graphics_) {
        DrawGraphic(pass, *graphic);
    }
    // Drops the pointers so that none outlives the frame; a second Draw without a new Prepare
    // would paint only the labels.
    graphics_.clear();
    DrawLabels(space, list, font);
}

}  // namespace engine
