/*
 * Stores a material's colours and texture slots by property name and builds materials from scene
 * data. Getters fall back to a default without adding an entry, while texture setters go through
 * Slot, which creates the entry on first use. The scene reader fills a new material through those
 * same setters.
 */
#include "engine/graphics/Material.h"

#include "engine/core/ObjectReader.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
    // insert_or_assign replaces an earlier colour, and the key is copied into a string because the
    // map must own it.
    colors_.insert_or_assign(std::string(property), color);
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

// A new slot starts with no texture, offset 0 and scale 1, so setting only an offset leaves the
// other two at the values an unset property reads as.
Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) {
        it = textures_.emplace(std::string(property), TextureSlot{}).first;
    }
    return it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->offset : glm::vec2(0.0f);
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    Slot(property).offset = offset;
}

glm::vec2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* slot = FindSlot(property);
    return slot ? slot->scale : glm::vec2(1.0f);
}

void Material::SetTextureScale(std::string_view property, const glm::vec2& scale) {
    Slot(property).scale = scale;
}

void FieldCodec<std::shared_ptr<Material>>::Read(const Value& v, FieldContext& ctx,
                                                 std::shared_ptr<Material>& out) {
    if (v.isNull()) {
        out = nullptr;
        return;
    }
    ObjectReader in(v, ctx, {"name", "color", "colors", "textureOffsets", "textureScales"});
    auto material = std::make_shared<Material>();
    std::string name;
    if (in.Read("name", name)) {
        material->SetName(name);
    }
    Color main;
    if (in.Read("color", main)) {
        material->SetColor(main);
    }
    // These are applied after "color", so a "_Color" entry in "colors" wins when a scene gives
    // both.
    std::map<std::string, Color> colors;
    in.Read("colors", colors);
    for (const auto& [property, c] : colors) {
        material->SetColor(property, c);
    }
    std::map<std::string, glm::vec2> offsets, scales;
    in.Read("textureOffsets", offsets);
    in.Read("textureScales", scales);
    // Offsets and scales for one property land in the same slot, so their order does not matter.
    for (const auto& [property, xy] : offsets) {
        material->SetTextureOffset(property, xy);
    }
    for (const auto& [property, xy] : scales) {
        material->SetTextureScale(property, xy);
    }
    // The result is handed over last, so out never points at a half-filled material.
    out = std::move(material);
}

}  // namespace engine
