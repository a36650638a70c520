#pragma once
// DefencePlayer: the ball. It rolls along +x at 4 units a second, spinning -150 degrees a
// second about its own z axis, while it is under control and the main menu is hidden. It
// decides the level: an "Enemy" touching it (unless the lose panel is already up) shakes the
// camera and loses the level; the "Finish" touching it wins the level and plays "win", on every
// contact. The contacts do not look at allowControl. A losing touch also flashes the ball's
// `Body` and the enemy (`hitFlash`), after the loss, so the player sees what hit them.
//
// The level around it is its LevelHost: the ball waits while the host's main menu is up and
// reports the win and the loss to it.
//
// Second chance: a revive (GameManager::Revive) calls SecondChance, and for `shieldSeconds` of
// game time the ball carries its shield: the `Shield` object shows (blinking over the last
// `kShieldBlinkSeconds`), and enemies touching the ball cost nothing, so neither the enemy the
// level was lost against nor one standing in the ball's way ends the revived run at once. Once
// the shield is gone every new touch loses again; a touch that began under the shield is
// forgiven for as long as it lasts. Paused, the shield waits with the game.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio_ui/SoundPlayer.h"
#include "game/framework/SceneRef.h"
#include "game/gameplay/HitFlash.h"

class DefencePlayer : public engine::Component {
  public:
    static constexpr float kShieldBlinkSeconds = 0.75f;

    bool allowControl = true;
    SceneRef<SoundPlayer> Sounds{"Sounds"};
    engine::Ref<engine::GameObject> Shield;  // shown while the ball is shielded; optional
    engine::Ref<engine::GameObject> Body;    // what is drawn of the ball; optional
    engine::Ref<HitFlash> hitFlash;          // flashes the body and the enemy at a loss; optional
    float shieldSeconds = 2.5f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    void AllowControl(bool value) { allowControl = value; }
    // Shields the ball for `shieldSeconds` from now.
    void SecondChance();
    bool shielded() const { return shieldLeft_ > 0.0f; }

  private:
    void WearShield(float dt);

    float shieldLeft_ = 0.0f;
    MissingOnce missingInUpdate_;
};
