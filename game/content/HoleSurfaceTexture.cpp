/*
 * Puts the chosen skin's rings on the material of the MeshRenderer beside it, or logs an error and
 * changes nothing when there is no renderer.
 */
#include "game/content/HoleSurfaceTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/content/HoleSkins.h"

void HoleSurfaceTexture::Apply() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("HoleSurfaceTexture on '" + gameObject().Path() + "': no MeshRenderer");
        return;
    }
    renderer->material().SetMainTexture(HoleSkins::Rings(HoleSkins::Chosen()));
}
