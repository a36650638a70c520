#pragma once
// SwallowFeedback: what the player sees and hears when the hole swallows an enemy. Put it on
// the fall trigger, beside EnemyDown; it answers the same touches (an "Enemy" entering), and
// changes nothing of the swallow itself.
//
// Each swallow: `burstCount` particles of `burst` thrown up where the enemy dropped (the
// burst's object is moved there first), the "pop" clip once on the level's sound source
// (unless the "sound" preference is 0, as for every cue), and a small kick of the shared
// CameraShake. Swallows less than `comboWindow` seconds of game time apart make a combo:
// from the second one on `combo` shows "连吞 x<count>" with a short swell, and hides once the
// window passes without another.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetLibrary.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Text.h"

class SwallowFeedback : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> burst;
    int burstCount = 24;
    std::shared_ptr<engine::AudioClip> pop;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::Text> combo;
    float comboWindow = 1.5f;
    float kickMagnitude = 0.8f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    // Swallows in the current combo (1 after a lone swallow, 0 before any).
    int comboCount() const { return count_; }

  private:
    int count_ = 0;
    float lastAt_ = 0.0f;  // game time of the last swallow
    float swell_ = 0.0f;   // left of the combo label's swell, seconds
};
