#include "engine/core/SceneFile.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/detail/ValueSax.h"

namespace engine {
namespace {

using json = nlohmann::json;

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
    detail::ValueSax<json> builder({limits.maxDepth, limits.maxString, limits.maxValues});
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true);
    } catch (const json::exception& e) {
        throw SceneError(name + ": " + e.what());
    }
    if (!ok || builder.failure()) {
        const detail::SaxFailure f =
            builder.failure().value_or(detail::SaxFailure{0, "not a JSON document"});
        const std::string at =
            f.offset == detail::SaxFailure::kNoOffset ? "" : Where(text, f.offset) + ": ";
        throw SceneError(name + ": " + at + f.message);
    }
    return builder.Take();
}

Value ReadJsonFile(const std::string& path, const ReadLimits& limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SceneError(path + ": cannot open the file");
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) {
        throw SceneError(path + ": cannot read the file");
    }
    if (static_cast<std::size_t>(size) > limits.maxBytes) {
        throw SceneError(path + ": file larger than " + std::to_string(limits.maxBytes) + " bytes");
    }
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    return ParseJson(text, path, limits);
}

}  // namespace engine
