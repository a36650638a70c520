#pragma once
// HoleSkins: the looks the hole can wear, the colour of the rings on its surface. The classic
// skin is always owned; every other one is unlocked once, by watching the "skin" rewarded
// video from the settings panel, and kept for good.
//
// Preferences (integer entries, each written through before the call returns):
//   "holeSkin"          the chosen skin's index (missing: 0, the classic)
//   "skinOwned_<id>"    1 once the skin <id> is unlocked (missing: 0)
// A chosen index that names no skin, or a skin not owned (a damaged or edited store), is read
// as the classic, with a warning naming the entry; nothing is rewritten.
#include <memory>
#include <span>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Texture.h"

namespace HoleSkins {

struct Skin {
    const char* id;    // analytics and preference name
    const char* name;  // shown to the player
    glm::vec3 ring;    // the rings' colour at their brightest, 0..1
};

std::span<const Skin> All();
int Chosen();
// Stores the choice; false (and nothing stored) for a skin not owned or out of range.
bool Choose(int index);
bool Owned(int index);
// Marks the skin owned; out of range: nothing.
void Unlock(int index);
// The index of the skin with this id; -1 when none has it.
int Find(const std::string& id);

// The surface texture of the skin: its rings on black, tiling along v (generated once each).
std::shared_ptr<engine::Texture> Rings(int index);

}  // namespace HoleSkins
