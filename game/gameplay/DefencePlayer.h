#pragma once
// DefencePlayer: the ball. It rolls along +x at 4 units a second, spinning -150 degrees a
// second about its own z axis, while it is under control and the main menu is hidden. It
// decides the level: an "Enemy" touching it (unless the lose panel is already up) shakes the
// camera and loses the level; the "Finish" touching it wins the level and plays "win", on every
// contact. The contacts do not look at allowControl.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/RequireRef.h"
#include "game/level/SoundPlayer.h"

class DefencePlayer : public engine::Component {
  public:
    bool allowControl = true;
    engine::Ref<SoundPlayer> Sounds;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;

    void AllowControl(bool value) { allowControl = value; }

  private:
    MissingOnce missingInUpdate_;
};
