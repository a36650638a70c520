/*
 * Reads the chosen index once for both the rings and the rim, so the two match; without a
 * MeshRenderer it logs an error and leaves the rim alone too.
 */
#include "game/content/HoleSurfaceTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/content/HoleSkins.h"

namespace {
constexpr float kRimLight = 0.4f;  // of the way from the skin's colour to white
}  // namespace

void HoleSurfaceTexture::Apply() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("HoleSurfaceTexture on '" + gameObject().Path() + "': no MeshRenderer");
        return;
    }
    const int chosen = HoleSkins::Chosen();
    renderer->material().SetMainTexture(HoleSkins::Rings(chosen));
    if (rim) {
        const glm::vec3 ring = HoleSkins::All()[static_cast<std::size_t>(chosen)].ring;
        // A channel of 0.2 becomes 0.2 + 0.8 * 0.4 = 0.52, while 1 stays 1.
        const glm::vec3 c = ring + (glm::vec3(1.0f) - ring) * kRimLight;
        rim->material().SetColor({c.r, c.g, c.b, 1.0f});
    }
}
