#pragma once
// Texture: an RGBA8 image in memory. Shared by materials, raw images and the video player; the
// window uploads it when `version` changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
    std::uint64_t version = 0;       // bumped on every change of the pixels

    static std::shared_ptr<Texture> Make(std::string name, int width, int height) {
        auto t = std::make_shared<Texture>();
        t->name = std::move(name);
        t->width = width;
        t->height = height;
        t->rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
        return t;
    }
};

}  // namespace engine
