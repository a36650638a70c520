#include "game/content/ContentTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/content/ChaseCamera.h"
#include "game/content/HoleSurfaceTexture.h"
#include "game/content/LayerCollisionRules.h"
#include "game/content/SkinPicker.h"
#include "game/content/SwallowFeedback.h"
#include "game/content/TutorialMask.h"

void RegisterContentTypes(engine::TypeRegistry& registry) {
    registry.Register<ChaseCamera>("ChaseCamera")
        .Field("target", &ChaseCamera::target)
        .Field("offset", &ChaseCamera::offset);
    registry.Register<LayerCollisionRules>("LayerCollisionRules")
        .Field("ignore", &LayerCollisionRules::ignore);
    registry.Register<HoleSurfaceTexture>("HoleSurfaceTexture");
    RegisterSkinPicker(registry);
    registry.Register<SwallowFeedback>("SwallowFeedback")
        .Field("burst", &SwallowFeedback::burst)
        .Field("burstCount", &SwallowFeedback::burstCount)
        .Field("pop", &SwallowFeedback::pop)
        .Field("audio", &SwallowFeedback::audio)
        .Field("combo", &SwallowFeedback::combo)
        .Field("comboWindow", &SwallowFeedback::comboWindow)
        .Field("kickMagnitude", &SwallowFeedback::kickMagnitude);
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
