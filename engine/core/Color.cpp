/*
 * Reads a colour from either a hex string or an array of numbers. Only the hex form is divided by
 * 255; array numbers are taken as components directly.
 */
#include "engine/core/Color.h"

namespace engine {

void FieldCodec<Color>::Read(const Value& v, FieldContext& ctx, Color& out) {
    if (v.isString()) {
        const std::string& s = v.asString();
        // The digit check starts after the '#' and keeps signs and spaces away from stoi.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
        }
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // "#ff8000" gives 1, about 0.502 and 0, with alpha 1.
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    ctx.Expect(v, Value::Kind::Array);
    const auto& a = v.asArray();
    if (a.size() != 3 && a.size() != 4) {
        ctx.Fail("expected a colour of 3 or 4 numbers");
    }
    float c[4] = {1, 1, 1, 1};
    // c has four slots, hence the size check above; with three numbers alpha stays 1.
    for (std::size_t i = 0; i < a.size(); ++i) {
        FieldCodec<float>::Read(a[i], ctx, c[i]);
    }
    out = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine
