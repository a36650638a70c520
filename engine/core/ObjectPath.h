#pragma once
// Object paths from a root, "Canvas/LosePanel/giveup": the first root of that name (in the
// order given) that holds the rest of the path. Roots waiting for destruction are passed over.
// Inactive objects are found; a path names children, never the root's own components.
#include <span>
#include <string_view>

namespace engine {

class GameObject;

GameObject* FindByPath(std::span<GameObject* const> roots, std::string_view path);

}  // namespace engine
