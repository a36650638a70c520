#pragma once
// Text: a label drawn in the widget's rectangle.
#include <string>

#include "engine/core/FieldCodec.h"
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
    Text() { color = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f}; }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

template <>
struct FieldCodec<TextAnchor> {
    static void Read(const Value& v, FieldContext& ctx, TextAnchor& out);
};

}  // namespace engine
