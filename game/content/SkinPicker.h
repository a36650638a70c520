#pragma once
// SkinPicker: the hole skins on the settings panel. One swatch per skin (HoleSkins order): a
// button in the skin's colour with its name, a "Lock" child shown while the skin is locked and
// a "Chosen" child shown on the skin the hole wears.
//
// Pick(i) on an owned skin chooses it. On a locked one it asks for the "skin" rewarded video
// (through the ad facade, which tells the player when no video is ready); only a watched video
// unlocks the skin, chooses it and reports the skin to analytics ("shop", skinId). The hole's
// surface (`hole`) shows the choice at once; the preferences keep it for every later level and
// run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/HoleSurfaceTexture.h"

namespace engine {
class TypeRegistry;
}

class SkinPicker : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> swatches;
    engine::Ref<HoleSurfaceTexture> hole;

    void OnEnable() override { Refresh(); }

    void Pick(int index);
    // The skin video's answer: true once it was watched; `skinId` names the skin it was for.
    void OnSkinVideo(bool watched, const std::string& skinId);
    // Shows every swatch's colour, lock and choice as the preferences have them.
    void Refresh();

  private:
    void Wear(int index);
};

void RegisterSkinPicker(engine::TypeRegistry& registry);
