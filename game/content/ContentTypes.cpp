/*
 * Ties the names used in scene files to the level content's C++ components. One function hands the
 * registry each type under a string name, with its settable members as strings paired with member
 * pointers. The strings are separate from the C++ identifiers, so renaming a member means changing
 * its pointer here, while the string can stay as the scene files have it.
 */
#include "game/content/ContentTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/content/ChaseCamera.h"
#include "game/content/CritterFall.h"
#include "game/content/HoleSurfaceTexture.h"
#include "game/content/LayerCollisionRules.h"
#include "game/content/SkinPicker.h"
#include "game/content/SwallowFeedback.h"
#include "game/content/SwallowPopup.h"
#include "game/content/ThreatMarkers.h"
#include "game/content/TutorialMask.h"

// Has to run on a registry before a scene that names these types is read with it. A member left
// out of this list cannot be set through these entries.
void RegisterContentTypes(engine::TypeRegistry& registry) {
    registry.Register<ChaseCamera>("ChaseCamera")
        .Field("target", &ChaseCamera::target)
        .Field("offset", &ChaseCamera::offset);
    registry.Register<LayerCollisionRules>("LayerCollisionRules")
        .Field("ignore", &LayerCollisionRules::ignore);
    registry.Register<HoleSurfaceTexture>("HoleSurfaceTexture")
        .Field("rim", &HoleSurfaceTexture::rim);
    registry.Register<CritterFall>("CritterFall")
        .Field("hole", &CritterFall::hole)
        .Field("seconds", &CritterFall::seconds);
    registry.Register<SwallowPopup>("SwallowPopup")
        .Field("seconds", &SwallowPopup::seconds)
        .Field("above", &SwallowPopup::above)
        .Field("rise", &SwallowPopup::rise);
    // SkinPicker brings its own registration function, so its names are changed there and not in
    // this list.
    RegisterSkinPicker(registry);
    registry.Register<SwallowFeedback>("SwallowFeedback")
        .Field("burst", &SwallowFeedback::burst)
        .Field("burstCount", &SwallowFeedback::burstCount)
        .Field("fall", &SwallowFeedback::fall)
        .Field("popup", &SwallowFeedback::popup)
        .Field("pop", &SwallowFeedback::pop)
        .Field("audio", &SwallowFeedback::audio)
        .Field("pitchStep", &SwallowFeedback::pitchStep)
        .Field("highestPitch", &SwallowFeedback::highestPitch)
        .Field("buzzMilliseconds", &SwallowFeedback::buzzMilliseconds)
        .Field("combo", &SwallowFeedback::combo)
        .Field("comboWindow", &SwallowFeedback::comboWindow)
        .Field("kickMagnitude", &SwallowFeedback::kickMagnitude);
    registry.Register<ThreatMarkers>("ThreatMarkers")
        .Field("enemies", &ThreatMarkers::enemies)
        .Field("lead", &ThreatMarkers::lead)
        .Field("bottomInset", &ThreatMarkers::bottomInset)
        .Field("margin", &ThreatMarkers::margin);
    registry.Register<TutorialMask>("TutorialMask")
        .Field("hole", &TutorialMask::hole)
        .Field("ball", &TutorialMask::ball)
        .Field("enemies", &TutorialMask::enemies)
        .Field("mask", &TutorialMask::mask)
        .Field("shade", &TutorialMask::shade)
        .Field("hand", &TutorialMask::hand)
        .Field("window", &TutorialMask::window)
        .Field("holdDistance", &TutorialMask::holdDistance)
        .Field("onlyOnLevel", &TutorialMask::onlyOnLevel);
}
