#pragma once
// How the store widgets recognise their object: by a pattern inside the object's name, read in
// lower case (ASCII only, whatever the locale), so "BtnMoreGame" is a more-games button.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// `text` with A-Z lowered; every other byte, UTF-8 included, as it is.
std::string AsciiLower(std::string text);

// Where `pattern` first occurs in the lower-cased `name`, counted in UTF-16 code units (so an
// ASCII name gives the byte index), or nothing.
std::optional<int> FindInLowerName(std::string_view name, std::string_view pattern);

// Writes "Found match at position " + the index, or "匹配不到" + the pattern when the object's
// name does not contain it, and tells which.
bool MatchObjectName(const engine::GameObject& object, std::string_view pattern);
