#pragma once
// Canvas: the root of a UI drawn over the whole screen. Its widgets are laid out in canvas units
// for a reference resolution; the canvas scales them to the actual screen.
//
// Scale: with w = screen width / reference width and h = screen height / reference height,
//     scaleFactor = 2 ^ lerp(log2 w, log2 h, matchWidthOrHeight)
// so 0 keeps the reference width across the screen (height follows the aspect ratio), 1 keeps the
// reference height, and values between blend the two in log space (0.5 on a screen twice as wide
// and equally high gives sqrt(2), not 1.5). The canvas rectangle is the whole screen, which is
// screen size / scaleFactor canvas units large.
//
// With screenMatchMode Expand the scale is instead min(w, h): the whole reference rectangle fits
// on any screen, and a screen of another shape adds canvas units across (landscape) or up and
// down (a tall phone), which widgets anchored to the edges move out into.
//
// Several canvases are drawn by ascending sortingOrder, then in hierarchy order of their roots;
// later ones lie on top. A canvas below another canvas is laid out as a canvas of its own.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/NamedEnumField.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
  public:
    ~Canvas() override;

    // Both sides must be positive; anything else is refused with std::invalid_argument.
    void SetReferenceResolution(glm::vec2 resolution);
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    // Clamped to 0..1; a non-finite value is refused with std::invalid_argument.
    void SetMatchWidthOrHeight(float match);
    float matchWidthOrHeight() const { return match_; }
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units.
    glm::vec2 size() const;
    // The whole screen, in pixels.
    Rect screenRect() const;

    // Every canvas that is enabled on an active object, in every world, in no set order: the
    // UI's walks start from these instead of from every object.
    static const std::vector<Canvas*>& Live();
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float match_ = 0.0f;
};

template <>
struct EnumNames<ScreenMatchMode> {
    using M = ScreenMatchMode;
    static constexpr std::array table{EnumName<M>{M::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                      EnumName<M>{M::Expand, "Expand"}};
};
template <>
struct FieldCodec<ScreenMatchMode> : NamedEnumField<ScreenMatchMode> {};

}  // namespace engine
