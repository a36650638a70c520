/*
 * Keeps a fixed table of looks, remembers in PlayerPrefs which are owned and which one is chosen,
 * and draws a ring texture for each. Callers and the stored choice name a skin by its index in the
 * table, while ownership is stored under its id. Chosen and Choose both ask Owned first, so an
 * index that is out of range or not owned is neither returned nor stored.
 */
#include "game/content/HoleSkins.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/PlayerPrefs.h"

namespace HoleSkins {
namespace {

constexpr int kSize = 64;
constexpr const char* kChosenKey = "holeSkin";

// Reordering this table changes what a stored choice means, though not what is owned. Index 0 must
// stay the free skin: Owned grants it without a stored entry, and Chosen and Rings fall back to
// it.
const std::array<Skin, 4> kSkins{{
    {"classic", "经典", {0.2f, 0.2f, 0.25f}},
    {"violet", "紫晶", {0.62f, 0.3f, 0.95f}},
    {"lava", "熔岩", {1.0f, 0.42f, 0.1f}},
    {"aqua", "碧波", {0.1f, 0.85f, 0.85f}},
}};

bool InRange(int index) {
    return index >= 0 && index < static_cast<int>(kSkins.size());
}

std::string OwnedKey(int index) {
    return std::string("skinOwned_") + kSkins[static_cast<std::size_t>(index)].id;
}

std::shared_ptr<engine::Texture> MakeRings(const Skin& skin) {
    auto t = engine::Texture::Make(std::string("HoleRings_") + skin.id, kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // The sine runs through two whole periods in 64 rows, so row 64 would equal row 0 and the
        // texture tiles without a seam. Row 8 gives wave 1 and light 1, row 24 gives wave 0 and
        // light 0.04.
        const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(y) / kSize * 4.0f *
                                                  std::numbers::pi_v<float>);
        // Mostly black, so it still reads as a hole; the rings carry the colour.
        const float light = 0.04f + 0.96f * wave * wave;
        for (int x = 0; x < kSize; ++x) {
            std::uint8_t* p = &t->rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            for (int c = 0; c < 3; ++c) {
                p[c] = static_cast<std::uint8_t>(10.0f + 245.0f * light * skin.ring[c]);
            }
            p[3] = 255;
        }
    }
    t->version = 1;
    return t;
}

}  // namespace

std::span<const Skin> All() {
    return kSkins;
}

bool Owned(int index) {
    // The range test has to come first, because OwnedKey indexes the table unchecked.
    return index == 0 || (InRange(index) && engine::PlayerPrefs::GetInt(OwnedKey(index), 0) == 1);
}

int Chosen() {
    const int chosen = engine::PlayerPrefs::GetInt(kChosenKey, 0);
    if (Owned(chosen)) {
        return chosen;
    }
    engine::Log::Notice(engine::LogLevel::Warning,
                        std::string("Preference '") + kChosenKey + "' = " + engine::ToText(chosen) +
                            " names no skin the player owns; the classic hole is shown");
    return 0;
}

bool Choose(int index) {
    if (!Owned(index)) {
        return false;
    }
    engine::PlayerPrefs::SetInt(kChosenKey, index);
    return true;
}

void Unlock(int index) {
    if (InRange(index) && index != 0) {
        engine::PlayerPrefs::SetInt(OwnedKey(index), 1);
    }
}

int Find(const std::string& id) {
    for (int i = 0; i < static_cast<int>(kSkins.size()); ++i) {
        if (id == kSkins[static_cast<std::size_t>(i)].id) {
            return i;
        }
    }
    return -1;
}

std::shared_ptr<engine::Texture> Rings(int index) {
    static const std::vector<std::shared_ptr<engine::Texture>> rings = [] {
        std::vector<std::shared_ptr<engine::Texture>> all;
        for (const Skin& skin : kSkins) {
            all.push_back(MakeRings(skin));
        }
        return all;
    }();
    return rings[static_cast<std::size_t>(InRange(index) ? index : 0)];
}

}  // namespace HoleSkins
