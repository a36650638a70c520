#pragma once
// Bot: a player for any level, through the real input path. Before each frame it looks at the
// screen as a player would and queues pointer presses, drags and releases at screen points on
// the input system's queue; nothing else of the game is touched.
//
// What it sees: which panels are shown and where their buttons are on screen, whether an ad
// covers the screen, and where the visible ball, hole and enemies (red blocks) are, as points
// on the screen turned back into points on the track through the camera. It tracks each enemy
// from frame to frame to judge its motion.
//
// How it plays: it skips the first-start guide's video offer; it presses Play; during play it keeps
// a finger on the hole and drags it in front of the enemy that will reach the ball soonest, a
// little beyond it so the pull draws the enemy away from the ball, or else just ahead of the ball
// on its lane; the finger moves at most kFingerPixelsPerFrame a frame. An ad on screen is closed
// with its close button (a rewarded video is watched to its end). On the win panel it presses the
// next-level button; on the lose panel the level-skip button when offered (once: a video that
// paid nothing is not asked for again), else "giveup".
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace play {

// What the player sees in one frame.
struct Sight {
    bool menu = false;
    bool guide = false;  // the first-start guide's question covers the menu
    bool playing = false;
    bool won = false;
    bool lost = false;
    bool adOnScreen = false;
    std::optional<glm::vec3> ball;                   // on the track
    std::optional<glm::vec3> hole;                   // the centre of its surface, on the track
    std::map<std::uint64_t, glm::vec3> enemies;      // by the block seen, where it stands
    std::map<std::uint64_t, glm::vec2> enemyScreen;  // the same blocks, in screen pixels
};

// Looks at the screen of the current frame.
Sight Look(const engine::World& world);

class Bot {
  public:
    static constexpr float kFingerPixelsPerFrame = 25.0f;

    // steer false: a player who presses Play and then never touches the screen during play.
    explicit Bot(bool steer = true) : steer_(steer) {}

    // Looks, then queues this frame's input; returns what it saw.
    const Sight& Act(engine::World& world);
    // Forget the finger and the enemies seen (a new scene was loaded).
    void NewScene();

  private:
    void Steer();
    // Queues a press at `point` (its release follows next frame); false when none was queued.
    bool ClickAt(std::optional<glm::vec2> point);
    void Lift();
    glm::vec3 Target() const;

    bool steer_;
    Sight sight_;
    std::map<std::uint64_t, glm::vec3> lastEnemies_;
    std::optional<glm::vec2> finger_;  // held at this screen point
    bool releaseNext_ = false;         // a click's release is due this frame
    glm::vec2 clickPoint_{0.0f};
    int cooldown_ = 0;  // frames to wait before the next click
    bool skipped_ = false;  // the skip video was asked for on the lose panel now shown
};

}  // namespace play
