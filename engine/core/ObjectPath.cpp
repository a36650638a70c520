/*
 * Resolves a slash-separated path by matching its first part against the roots and letting the
 * root's transform find the rest.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject* FindByPath(std::span<GameObject* const> roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->name() != rootName || root->isPendingDestroy()) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // For "Canvas/LosePanel/giveup" the slash is at 6 and Find gets "LosePanel/giveup"; a miss
        // moves on to the next root called "Canvas".
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace engine
