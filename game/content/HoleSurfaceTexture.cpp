#include "game/content/HoleSurfaceTexture.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"

namespace {

constexpr int kSize = 64;

}  // namespace

std::shared_ptr<engine::Texture> HoleSurfaceTexture::Rings() {
    static const std::shared_ptr<engine::Texture> rings = [] {
        auto t = engine::Texture::Make("HoleRings", kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(y) / kSize * 4.0f *
                                                      std::numbers::pi_v<float>);
            const auto shade = static_cast<std::uint8_t>(10.0f + 40.0f * wave);
            for (int x = 0; x < kSize; ++x) {
                std::uint8_t* p = &t->rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
                p[0] = shade;
                p[1] = shade;
                p[2] = static_cast<std::uint8_t>(shade + 12);
                p[3] = 255;
            }
        }
        t->version = 1;
        return t;
    }();
    return rings;
}

void HoleSurfaceTexture::Awake() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("HoleSurfaceTexture on '" + gameObject().Path() + "': no MeshRenderer");
        return;
    }
    renderer->material().SetMainTexture(Rings());
}
