/*
 * Turns a press on a swatch into a worn skin. Ownership and the current choice live in HoleSkins;
 * this code keeps no copy and redraws the swatches from there. Pick either wears an owned skin at
 * once or opens a video, whose answer arrives later in OnSkinVideo. Both ways end in Wear, which
 * stores the choice, updates the hole and redraws.
 */
#include "game/content/SkinPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/analytics/TJ_Excute.h"
#include "game/content/HoleSkins.h"

namespace {

void ShowChild(engine::GameObject& swatch, const char* name, bool shown) {
    if (engine::Transform* child = swatch.transform().Find(name)) {
        child->gameObject().SetActive(shown);
    }
}

}  // namespace

void SkinPicker::Pick(int index) {
    // The index comes from the caller of a registered method, so one outside the skin list is
    // dropped before it can index All().
    if (index < 0 || index >= static_cast<int>(HoleSkins::All().size())) {
        return;
    }
    if (HoleSkins::Owned(index)) {
        Wear(index);
        return;
    }
    qor::MyAD::OpenVideo(qor::AdNames::Video_SkinUnlock,
                         qor::MyAD::VideoListenerWithArg(this, &SkinPicker::OnSkinVideo),
                         HoleSkins::All()[static_cast<std::size_t>(index)].id);
}

void SkinPicker::OnSkinVideo(bool watched, const std::string& skinId) {
    const int index = HoleSkins::Find(skinId);
    // An id that Find answers with a negative index ends here like an unwatched video, so Unlock
    // and Wear get no bad index.
    if (!watched || index < 0) {
        return;
    }
    HoleSkins::Unlock(index);
    qor::TJ_Excute::TJ_shop_skinId(skinId);
    Wear(index);
}

void SkinPicker::Wear(int index) {
    // Choose must run before Refresh, which reads the chosen index back from HoleSkins to place
    // the "Chosen" mark.
    HoleSkins::Choose(index);
    if (hole) {
        hole->Apply();
    }
    Refresh();
}

void SkinPicker::Refresh() {
    const int chosen = HoleSkins::Chosen();
    const auto skins = HoleSkins::All();
    // Stops at the shorter list: with 5 swatches and 8 skins, skins 5 to 7 are not shown.
    for (std::size_t i = 0; i < swatches.size() && i < skins.size(); ++i) {
        engine::GameObject* swatch = swatches[i].get();
        if (!swatch) {
            continue;
        }
        if (auto* image = swatch->GetComponent<engine::Image>()) {
            const glm::vec3 c = skins[i].ring;
            image->color = {c.r, c.g, c.b, 1.0f};
        }
        if (engine::Transform* label = swatch->transform().Find("Label")) {
            if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
                text->text = skins[i].name;
            }
        }
        ShowChild(*swatch, "Lock", !HoleSkins::Owned(static_cast<int>(i)));
        ShowChild(*swatch, "Chosen", static_cast<int>(i) == chosen);
    }
}

void RegisterSkinPicker(engine::TypeRegistry& registry) {
    registry.Register<SkinPicker>("SkinPicker")
        .Field("swatches", &SkinPicker::swatches)
        .Field("hole", &SkinPicker::hole)
        .Method("Pick", &SkinPicker::Pick);
}
