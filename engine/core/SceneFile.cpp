/*
 * Turns JSON text or a file into a Value, with every limit breach and parse failure reported as a
 * SceneError. ReadJsonFile loads the bytes and hands them to ParseJson, which converts the
 * reader's byte offset into a position.
 */
#include "engine/core/SceneFile.h"

#include <fstream>
#include <string>

#include "engine/core/JsonReader.h"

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
    } catch (const JsonFailure& f) {
        throw SceneError(name + ": " + Where(text, f.offset) + ": " + f.message);
    }
}

Value ReadJsonFile(const std::string& path, const ReadLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SceneError(path + ": cannot open the file");
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must be caught before the cast to an unsigned size.
    if (size < 0) {
        throw SceneError(path + ": cannot read the file");
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::size_t>(size) > limits.maxBytes) {
        throw SceneError(path + ": file larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    return ParseJson(text, path, limits);
}

}  // namespace engine
