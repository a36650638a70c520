#pragma once
// Reading JSON documents (scenes, prefabs, configuration) into Values, with limits so that a
// hostile or broken file is refused with an error instead of exhausting memory or the stack.
//
// Limits: a file of at most 4 MiB, nesting at most 64 arrays/objects deep, texts (and keys) of
// at most 16 KiB, at most one million values. Errors name the file, line and column.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/SceneError.h"
#include "engine/core/Value.h"

namespace engine {

struct ReadLimits {
    std::size_t maxBytes = 4u << 20;
    int maxDepth = 64;
    std::size_t maxString = 16u << 10;
    std::size_t maxValues = 1u << 20;
};

// Throws SceneError "<source>: line L, column C: <what>".
Value ParseJson(std::string_view text, std::string_view source, const ReadLimits& limits = {});
// Throws SceneError naming the path when the file cannot be read or parsed.
Value ReadJsonFile(const std::string& path, const ReadLimits& limits = {});

}  // namespace engine
