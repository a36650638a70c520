#pragma once
// TextureCache: the GL copies of the game's in-memory textures. A texture is uploaded when
// first drawn and again whenever its version changes; the copy of a texture nobody holds any
// more is freed by Collect. Rows are stored bottom row first, so texture coordinate v = 0 is the
// bottom of the image, as meshes expect.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace engine {

class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture for `texture` (repeating, mipmapped), or a white pixel for null.
    unsigned Get(const std::shared_ptr<Texture>& texture);
    unsigned White();
    // Frees the copies of textures that no longer exist; once a frame.
    void Collect();

  private:
    struct Entry {
        std::weak_ptr<Texture> source;
        unsigned id = 0;
        std::uint64_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
