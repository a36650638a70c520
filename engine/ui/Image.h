#pragma once
// Image: a sprite, or a flat colour when it names no sprite, optionally shown only in part.
//
// A filled image shows the fraction fillAmount of its rectangle, cut horizontally from the
// side named by fillOrigin. The fill is always within 0..1: larger or smaller values are
// clamped, and a non-finite value is refused (logged as an error; the fill stays as it was).
#include <array>
#include <string>

#include "engine/core/NamedEnumField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal };
enum class FillOrigin { Left, Right };

class Image : public Graphic {
  public:
    std::string sprite;  // empty: a flat rectangle of `color`; the window draws named shapes
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;

    float fillAmount() const { return fill_; }
    void SetFillAmount(float fill);

    // The part of the screen rectangle that is drawn, in pixels; empty without a rectangle.
    Rect drawnRect() const;

  private:
    float fill_ = 1.0f;
};

template <>
struct EnumNames<ImageType> {
    static constexpr std::array table{EnumName<ImageType>{ImageType::Simple, "Simple"},
                                      EnumName<ImageType>{ImageType::Filled, "Filled"}};
};
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array table{EnumName<FillMethod>{FillMethod::Horizontal, "Horizontal"}};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array table{EnumName<FillOrigin>{FillOrigin::Left, "Left"},
                                      EnumName<FillOrigin>{FillOrigin::Right, "Right"}};
};
template <>
struct FieldCodec<ImageType> : NamedEnumField<ImageType> {};
template <>
struct FieldCodec<FillMethod> : NamedEnumField<FillMethod> {};
template <>
struct FieldCodec<FillOrigin> : NamedEnumField<FillOrigin> {};

}  // namespace engine
