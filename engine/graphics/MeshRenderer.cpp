/*
 * Gives a renderer its own material copy on first mutable access, tracked by instanced_;
 * SetSharedMaterial clears that flag, and a reference taken earlier from material() may then
 * dangle.
 */
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    instanced_ = false;
}

Material& MeshRenderer::material() {
    if (!instanced_) {
        auto copy = material_ ? std::make_shared<Material>(*material_)
                              : std::make_shared<Material>("Default-Material");
        copy->SetName(copy->name() + " (Instance)");
        material_ = std::move(copy);
        instanced_ = true;
    }
    return *material_;
}

}  // namespace engine
