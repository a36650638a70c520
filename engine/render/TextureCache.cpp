/*
 * Keeps one GL texture for each in-memory texture, keyed by its address, and hands out the GL id.
 * Get checks the pixels, compares the entry's weak pointer and version with the texture, and calls
 * Upload only when one of them differs; unusable textures share the white pixel. Calls that
 * create, upload or delete, the destructor included, need the GL context current.
 */
#include "engine/render/TextureCache.h"

#include "GlApi.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Needs `rgba` to hold exactly width * height * 4 bytes, which Get checks beforehand. With height
// 3, row 0 lands in row 2.
void Upload(GLuint id, const Texture& t) {
    const std::size_t row = static_cast<std::size_t>(t.width) * 4;
    std::vector<std::uint8_t> flipped(t.rgba.size());
    for (int y = 0; y < t.height; ++y) {
        std::copy_n(
            t.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
            flipped.begin() +
                static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(t.height - 1 - y)));
    }
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed; under an alignment of 8, a row 3 pixels wide (12 bytes) would be
    // read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        glDeleteTextures(1, &entry.id);
    }
    if (white_) {
        glDeleteTextures(1, &white_);
    }
}

unsigned TextureCache::White() {
    if (!white_) {
        glGenTextures(1, &white_);
        Texture pixel;
        pixel.width = 1;
        pixel.height = 1;
        pixel.rgba = {255, 255, 255, 255};
        Upload(white_, pixel);
    }
    return white_;
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    const bool usable = texture && texture->width > 0 && texture->height > 0 &&
                        texture->rgba.size() == static_cast<std::size_t>(texture->width) *
                                                    static_cast<std::size_t>(texture->height) * 4;
    if (!usable) {
        return White();
    }
    Entry& entry = entries_[texture.get()];
    if (entry.source.lock() != texture) {
        // A new texture, or a new one at the address of one that died.
        if (!entry.id) {
            glGenTextures(1, &entry.id);
        }
        entry.source = texture;
        // A version that cannot match forces the upload below, even when the new texture's version
        // equals the dead one's.
        entry.version = texture->version + 1;
    }
    if (entry.version != texture->version) {
        Upload(entry.id, *texture);
        entry.version = texture->version;
    }
    return entry.id;
}

void TextureCache::Collect() {
    std::erase_if(entries_, [](auto& item) {
        // Expired entries can't be asked for again, so their GL copy goes with them.
        if (item.second.source.expired()) {
            glDeleteTextures(1, &item.second.id);
            return true;
        }
        return false;
    });
}

}  // namespace engine
