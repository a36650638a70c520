/*
 * Turns JSON text into Values and reports failures as SceneError. ReadJsonFile loads the file and
 * hands its bytes to ParseJson, which runs the reader and converts the offset of a failure into a
 * place in the text.
 */
#include "engine/core/SceneFile.h"

#include <string>

#include "engine/core/JsonReader.h"
#include "engine/core/RegularFile.h"

namespace engine {
namespace {

std::string Where(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view source, const ReadLimits& limits) {
    const std::string name(source);
    if (text.size() > limits.maxBytes) {
        throw SceneError(name + ": file larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    try {
        return ReadJson(text, {limits.maxDepth, limits.maxString, limits.maxValues});
    } catch (const DocumentFailure& f) {
        throw SceneError(name + ": " + Where(text, f.offset) + ": " + f.message);
    }
}

Value ReadJsonFile(const std::string& path, const ReadLimits& limits) {
    const FileRead file = RegularFile::Read(path, limits.maxBytes);
    if (!file.ok()) {
        throw SceneError(file.error);
    }
    return ParseJson(file.bytes, path, limits);
}

}  // namespace engine
