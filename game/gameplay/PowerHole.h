#pragma once
// PowerHole: the power bar. Its maximum is floor(n / 2), n being the active objects of the
// enemy container's hierarchy, the container included (an inactive container counts 0).
//
// Cycle: each swallowed enemy adds 2; while armed (`changeBar`) the bar loses 1 per decay
// period (`startWaitTime`) while above 0, the countdown running every frame, below 0 too, so a
// bar left empty longer than a period loses 1 at the first update after a gain. Once the value
// reaches maximum - 2 the bar jumps to full, disarms and fires "PowerHole" on the hole's
// animator; the animation's end (PlayerMovment::EndOfAnimation) calls OffPowerHoleAnimation 3 s
// later, which empties and re-arms it. Within one update decay runs before the full check. With
// a maximum of 2 or less the bar goes full at once, and again after every re-arm. Under the lose
// panel (LevelHost::Lost) the bar neither decays nor goes full.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Animator.h"
#include "game/audio_ui/Stat.h"
#include "game/framework/SceneRef.h"

class PowerHole : public engine::Component {
  public:
    SceneRef<engine::GameObject> ListOfEnemies{"ListOfEnemies"};
    SceneRef<Stat> ProwerBar{"ProwerBar"};
    float waitTime = 0.0f;
    float startWaitTime = 0.0f;
    SceneRef<engine::Animator> Player{"Player"};
    bool changeBar = true;

    void Awake() override;
    void Update() override;

    void AddValuePawerBar();
    void PowerHoleAnimation();
    void OffPowerHoleAnimation();

    // Active objects in the hierarchy of `root`, root included; 0 when root is inactive.
    static int CountActive(const engine::GameObject& root);

  private:
    MissingOnce missingInUpdate_;
};
