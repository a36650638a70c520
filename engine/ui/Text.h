/*
 * Holds a label's string, font size and alignment as plain public data, and gives the alignment
 * enum the name table and codec specialisation that let it be handled as a named field.
 */
#pragma once
// Text: a label drawn in the widget's rectangle.
#include <array>
#include <string>

#include "engine/core/NamedEnumField.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where the text sits in its rectangle. Scene files name it ("MiddleCenter").
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    // A derived class cannot give an inherited member a default initialiser, so the constructor
    // body replaces Graphic's white with an opaque dark grey.
    Text() { color = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

template <>
struct EnumNames<TextAnchor> {
    using A = TextAnchor;
    // An enumerator added to TextAnchor needs its own row here, or the table has no name for it.
    static constexpr std::array table{
        EnumName<A>{A::UpperLeft, "UpperLeft"},       EnumName<A>{A::UpperCenter, "UpperCenter"},
        EnumName<A>{A::UpperRight, "UpperRight"},     EnumName<A>{A::MiddleLeft, "MiddleLeft"},
        EnumName<A>{A::MiddleCenter, "MiddleCenter"}, EnumName<A>{A::MiddleRight, "MiddleRight"},
        EnumName<A>{A::LowerLeft, "LowerLeft"},       EnumName<A>{A::LowerCenter, "LowerCenter"},
        EnumName<A>{A::LowerRight, "LowerRight"},
    };
};
template <>
struct FieldCodec<TextAnchor> : NamedEnumField<TextAnchor> {};

}  // namespace engine
