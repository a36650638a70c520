#include "engine/graphics/MeshRenderer.h"

#include "engine/ui/NamedEnum.h"

namespace engine {

void FieldCodec<Opening>::Read(const Value& v, FieldContext& ctx, Opening& out) {
    static constexpr std::array<std::string_view, 4> kNames = {"None", "Cutter", "Cuttable",
                                                               "Within"};
    ReadNamedEnum(v, ctx, out, kNames);
}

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
