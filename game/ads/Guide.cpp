/*
 * Shows the question until an answer is stored in PlayerPrefs. Awake reads the stored answer and
 * hides the guide; both buttons hide it and write the answer.
 */
#include "game/ads/Guide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdNames.h"
#include "game/ads/MyAD.h"

void Guide::Awake() {
    // The default of 0 makes a missing key count as not yet answered.
    if (engine::PlayerPrefs::GetInt(kAnsweredKey, 0) == 1) {
        gameObject().SetActive(false);
    }
}

// Only deactivates the object; it is not destroyed, so the button handlers can go on using the
// component after this call.
void Guide::DestroyObj() {
    gameObject().SetActive(false);
}

void Guide::BtnYes() {
    qor::MyAD::CloseAd(qor::AdNames::mini_video);
    // An unset videoObj and one without a parent both give null here; the error is logged, but the
    // answer is still stored and the guide still closes.
    engine::Transform* screen = videoObj ? videoObj->transform().parent() : nullptr;
    if (screen) {
        screen->gameObject().SetActive(true);
    } else {
        engine::Log::Error(Describe() + ": videoObj has no video screen above it; none is shown");
    }
    DestroyObj();
    engine::PlayerPrefs::SetInt(kAnsweredKey, 1);
}

void Guide::BtnNO() {
    DestroyObj();
    engine::PlayerPrefs::SetInt(kAnsweredKey, 1);
}

void RegisterGuide(engine::TypeRegistry& registry) {
    registry.Register<Guide>("Guide")
        .Field("videoObj", &Guide::videoObj)
        .Method("DestroyObj", &Guide::DestroyObj)
        .Method("BtnYes", &Guide::BtnYes)
        .Method("BtnNO", &Guide::BtnNO);
}
