#pragma once
// SwallowFeedback: what the player sees, hears and feels when the hole swallows an enemy. Put
// it on the fall trigger, before EnemyDown; it answers the same touches (an "Enemy" entering),
// and changes nothing of the swallow itself.
//
// Each swallow: the critter falls into the hole (`fall`, which takes its look before EnemyDown
// hides it); `burstCount` particles of `burst` thrown up where it dropped, in the colour of
// its body (the burst's object is moved there first); a "+1" rising from the hole (`popup`);
// the "pop" clip once on the level's sound source, a step higher for each swallow of a combo
// (`pitchStep`, up to `highestPitch`), with a short buzz of the phone (`buzzMilliseconds`),
// both unless the "sound" preference is 0, as for every cue; and a small kick of the shared
// CameraShake. Swallows less than `comboWindow` seconds of game time apart make a combo: from
// the second one on `combo` shows "连吞 x<count>" with a short swell, and hides once the
// window passes without another.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/content/CritterFall.h"
#include "game/content/SwallowPopup.h"

class SwallowFeedback : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> burst;
    int burstCount = 24;
    engine::Ref<CritterFall> fall;
    engine::Ref<SwallowPopup> popup;
    std::shared_ptr<engine::AudioClip> pop;
    engine::Ref<engine::AudioSource> audio;
    float pitchStep = 0.08f;
    float highestPitch = 1.6f;
    int buzzMilliseconds = 30;
    engine::Ref<engine::Text> combo;
    float comboWindow = 1.5f;
    float kickMagnitude = 0.8f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    // Swallows in the current combo (1 after a lone swallow, 0 before any).
    int comboCount() const { return count_; }
    // The pitch of the pop of the combo's latest swallow.
    float popPitch() const;
    // The colour of the body of an enemy as drawn: the colour most of its mesh's vertices
    // carry, times its material's; white when it has no mesh.
    static engine::Color BodyColour(const engine::GameObject& enemy);

  private:
    int count_ = 0;
    float lastAt_ = 0.0f;  // game time of the last swallow
    float swell_ = 0.0f;   // left of the combo label's swell, seconds
};
