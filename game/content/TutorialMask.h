#pragma once
// TutorialMask: the first level's lesson. During play, until the player first drags the hole,
// it dims the screen around the hole and the critter in the ball's way (four `shade`
// rectangles framing a clear window that holds both, with `window` canvas units to spare), and a
// `hand` shows the drag: it comes down on the hole, presses, slides it onto that critter and
// lifts, over and over, under the caption the scene puts beside it. The first drag (the hole's
// isTurning) hides it for good: the preference "dragHintDone" = 1 keeps it away in later runs.
//
// Until that first drag has ended (the finger lifted), the lesson also holds the level before
// the critter: once a critter stands in the ball's lane within `holdDistance` ahead of it, the
// ball waits (its allowControl) and the hole stays where it is unless the player drags it, so
// a new player cannot lose the level before having seen the drag and made it. The critter
// still has to go: the level is won only through the hole.
//
// Shown and held only on level `onlyOnLevel` (the active scene's build index + 1), and only
// while the hole can be steered (menu hidden, control allowed); otherwise its object stays
// inactive and the level plays as any other.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/gameplay/PlayerMovment.h"

class TutorialMask : public engine::Component {
  public:
    engine::Ref<PlayerMovment> hole;
    engine::Ref<DefencePlayer> ball;
    engine::Ref<engine::GameObject> enemies;  // the level's enemy container
    engine::Ref<engine::GameObject> mask;     // the child holding the shades, hand and caption
    std::vector<engine::Ref<engine::RectTransform>> shade;  // above, below, left, right
    engine::Ref<engine::RectTransform> hand;
    glm::vec2 window{160.0f, 160.0f};
    float holdDistance = 6.0f;
    int onlyOnLevel = 1;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Whether the lesson holds the ball now.
    bool holding() const { return holding_; }

  private:
    bool OnThisLevel() const;
    bool InPlay() const;
    // The nearest active critter ahead of the ball in its lane, if any.
    std::optional<glm::vec3> Blocker() const;
    void Hold(bool hold);
    void Show();
    // Lays the shades around the hole (centre `from`, half extent `rim`) and `to`, out to the
    // screen's corners, and the hand on its stroke from one to the other; canvas units from the
    // corner of this object's rectangle.
    void Place(glm::vec2 from, glm::vec2 rim, glm::vec2 to, glm::vec2 screenMin,
               glm::vec2 screenMax);

    bool shown_ = false;    // the player has started a drag: the mask is done
    bool learnt_ = false;   // ... and lifted the finger again: the hold is done
    bool holding_ = false;  // the ball waits for the drag
    float holeX_ = 0.0f;    // where the hole waits while the ball is held
    float clock_ = 0.0f;
};
