/*
 * Switches the native-ad slots under one container object so that the chosen slot, or none, is
 * active. The instance methods and their static twins share two helpers: HideSlots deactivates the
 * slots and closes the placement, ShowSlot activates one by name. OnEnable maps the size field to
 * a slot name, and each show hides first.
 */
#include "game/ads/CheckAdYuans.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NamedEnumField.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ads/ADYuansCompName.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"
#include "game/framework/DDebug.h"

template <>
struct engine::FieldCodec<qor::ADYuansSize> : engine::NamedEnumField<qor::ADYuansSize> {};

namespace {

constexpr const char* kContainer = "ADYuansParent";

// Returns nullptr both when the container is not found and when it has no such child, so callers
// handle the two cases alike.
engine::GameObject* FindSlot(std::string_view name) {
    engine::GameObject* container = engine::GameObject::Find(kContainer);
    if (!container) {
        return nullptr;
    }
    engine::Transform* slot = container->transform().Find(name);
    return slot ? &slot->gameObject() : nullptr;
}

// `line` is only the text to log; the hiding is the same for the instance and static callers.
void HideSlots(const std::string& line) {
    DDebug::Log(line, DDebug::LogLevel::Common, DDebug::LogColor::green);
    if (engine::GameObject::Find(kContainer)) {
        for (qor::ADYuansCompName slot :
             {qor::ADYuansCompName::ADYuansLarge, qor::ADYuansCompName::ADYuansMiddle,
              qor::ADYuansCompName::ADYuansSmall}) {
            // Each slot is looked up from a fresh search: hiding one may change the scene.
            if (engine::GameObject* object = FindSlot(engine::EnumNameOf(slot))) {
                object->SetActive(false);
            }
        }
    }
    // Stands outside the container check, so the placement is closed even when there were no slots
    // to hide.
    qor::MyAD::CloseAd(qor::AdNames::LoadMsg);
}

// Leaves the other slots alone, so the caller must have hidden them beforehand.
void ShowSlot(const std::string& name) {
    engine::GameObject* slot = FindSlot(name);
    if (!slot) {
        engine::Log::Error(std::string("CheckAdYuans: no slot '") + name + "' under an active '" +
                           kContainer + "'; no native ad is shown");
        return;
    }
    slot->SetActive(true);
}

}  // namespace

void CheckAdYuans::OnEnable() {
    switch (adYuansSize) {
        case qor::ADYuansSize::Large:
            ShowOne("ADYuansLarge");
            break;
        case qor::ADYuansSize::Middle:
            ShowOne("ADYuansMiddle");
            break;
        case qor::ADYuansSize::Small:
            ShowOne("ADYuansSmall");
            break;
        // Takes Null and any value outside the enum. Two lines are logged on this path, this one
        // and then HideAll's own.
        default:
            DDebug::Log("HideAllOnEnable", DDebug::LogLevel::Common, DDebug::LogColor::green);
            HideAll();
            break;
    }
}

void CheckAdYuans::OnDisable() {
    HideAll();
}

void CheckAdYuans::HideAll() {
    HideSlots("HideAll");
}

void CheckAdYuans::ShowOne(const std::string& showOneName) {
    // Hiding has to come first: run after ShowSlot, it would deactivate the slot just shown and
    // close its ad.
    HideAll();
    ShowSlot(showOneName);
}

void CheckAdYuans::HideAllYuans() {
    HideSlots("HideAllYuans");
}

void CheckAdYuans::ShowOneStatic(const std::string& showOneName) {
    HideAllYuans();
    ShowSlot(showOneName);
}

void RegisterCheckAdYuans(engine::TypeRegistry& registry) {
    registry.Register<CheckAdYuans>("CheckAdYuans")
        .Field("adYuansSize", &CheckAdYuans::adYuansSize)
        .Method("HideAll", &CheckAdYuans::HideAll)
        .Method("ShowOne", &CheckAdYuans::ShowOne);
}
