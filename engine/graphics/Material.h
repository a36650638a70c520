#pragma once
// Material: how a renderer draws its mesh: colours and textures by named shader property
// ("_Color", "_MainTex"), each texture with an offset and a scale (tiling).
//
// The main colour is the property "_Color" and the main texture "_MainTex". A property that was
// never set reads as white, no texture, offset (0, 0) and scale (1, 1).
//
// In a scene file a material is written as an object, every key optional:
//   {"name": "HoleSurface", "color": [r, g, b, a],
//    "colors": {"_EmissionColor": [r, g, b]},
//    "textureOffsets": {"_MainTex": [x, y]}, "textureScales": {"_MainTex": [x, y]}}
// Textures are given in code (there is no texture file name in scenes).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Texture.h"

namespace engine {

class Material {
  public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& color);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, const glm::vec2& scale);

    // The main colour, texture and texture offset.
    Color color() const { return GetColor(kMainColor); }
    void SetColor(const Color& color) { SetColor(kMainColor, color); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture(kMainTexture, std::move(texture));
    }
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(const glm::vec2& offset) { SetTextureOffset(kMainTexture, offset); }

  private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        glm::vec2 offset{0.0f};
        glm::vec2 scale{1.0f};
    };
    const TextureSlot* FindSlot(std::string_view property) const;
    TextureSlot& Slot(std::string_view property);

    std::string name_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
};

// A scene field holding a material reads the object form above into a new shared material.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(const Value& v, FieldContext& ctx, std::shared_ptr<Material>& out);
};

}  // namespace engine
