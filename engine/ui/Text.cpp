/*
 * Reads a TextAnchor from its name; the table follows the enum's declaration order, so a new
 * anchor needs its name at the same position.
 */
#include "engine/ui/Text.h"

#include "engine/ui/NamedEnum.h"

namespace engine {

void FieldCodec<TextAnchor>::Read(const Value& v, FieldContext& ctx, TextAnchor& out) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    ReadNamedEnum(v, ctx, out, kNames);
}

}  // namespace engine
