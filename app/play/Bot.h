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
// How it plays depends on its Style. The default style is the perfect player: it skips the
// first-start guide's video offer and presses Play; during play it keeps a finger on the hole
// and drags it onto the enemy that will come nearest the ball soonest (from ahead, beside or
// behind), a little beyond it so the pull draws the enemy away from the ball, or else just
// ahead of the ball on its lane; the finger moves at most 40 pixels a frame. A
// human style sees the track some frames late, moves the finger slower, aims off by a drifting
// error and shakes, and keeps in mind for a while an enemy that went off screen behind the ball;
// a blind style never looks at the enemies (a hold at a distance ahead of the
// ball, or a sine sweep across the track). An ad on screen is closed with its close button (a
// rewarded video is watched to its end, unless it was told to close the next one early). On the
// win panel it presses the next-level button; on the lose panel, by default, the level-skip
// button when offered (once: a video that paid nothing is not asked for again), else "giveup";
// it can be told to press the revive or the skip button instead, or nothing.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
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

// How a player steers: what it looks at, and the limits of its eyes and finger.
struct Style {
    enum class Plan {
        Guard,  // watches the enemies and puts the hole in the way of the next threat
        Hold,   // blind: keeps the hole `ahead` units in front of the ball on its lane
        Sweep,  // blind: sweeps the finger across the track, `ahead` units in front of the ball
    };
    Plan plan = Plan::Guard;
    // Guard: how far it looks for threats (seconds until an enemy comes nearest the ball), how
    // near the ball an enemy's path must come to count, how far past the enemy the hole goes,
    // and where the hole waits in front of the ball when nothing threatens.
    float horizon = 3.25f;
    float watch = 2.6f;
    float beyond = 0.7f;
    float ahead = 1.5f;  // Guard: where it waits; Hold and Sweep: where the finger stays
    // Guard: seconds it keeps in mind an enemy that went off screen behind the ball; meanwhile,
    // with nothing in sight to meet, the hole waits just behind the ball on its lane, where
    // that enemy would come back. The perfect player needs no memory: it meets them in time.
    float memory = 0.0f;
    // Sweep: half the width swept (units across the track) and the period (seconds).
    float amplitude = 4.0f;
    float period = 2.0f;
    // Human limits: frames between a sight and the finger acting on it, the finger's speed
    // (pixels a frame), the spread of the aim's error (units, drifting; redrawn about every
    // `aimSeconds`), the finger's tremor (pixels a frame) and frames before pressing Play.
    int reactionFrames = 0;
    float fingerPixelsPerFrame = 40.0f;
    float aimError = 0.0f;
    float aimSeconds = 0.6f;
    float tremor = 0.0f;
    int playDelayFrames = 0;
    std::uint32_t seed = 1;  // the run's randomness; the same seed plays the same game
};

class Bot {
  public:
    // steer false: a player who presses Play and then never touches the screen during play.
    explicit Bot(bool steer = true) : steer_(steer) {}
    explicit Bot(const Style& style) : style_(style), random_(style.seed) {}

    // What it does on the lose panel.
    enum class OnLose {
        SkipElseRestart,  // the skip when offered (once a loss), else "giveup"
        Revive,           // presses the revive button once, then nothing
        Skip,             // presses the skip button once, then nothing
        Stay,             // presses nothing: the player puts the game away there
    };
    // From now on; with `closeVideoEarly`, the next rewarded video is closed a few seconds in.
    void DecideOnLose(OnLose choice, bool closeVideoEarly = false);

    // Looks, then queues this frame's input; returns what it saw.
    const Sight& Act(engine::World& world);
    // Forget the finger and the enemies seen (a new scene was loaded).
    void NewScene();

  private:
    void Steer();
    void OnLosePanel(const engine::World& world);
    void OnFullscreenAd();
    // Queues a press at `point` (its release follows next frame); false when none was queued.
    bool ClickAt(std::optional<glm::vec2> point);
    void Lift();
    glm::vec3 Target();
    glm::vec3 GuardTarget(const Sight& seen, const Sight& before) const;
    void Remember(const Sight& seen, const Sight& before);
    float Gaussian(float spread);

    bool steer_ = true;
    Style style_;
    std::mt19937 random_{1};
    Sight sight_;
    std::deque<Sight> seen_;  // the last sights, newest last: what a late eye still works on
    std::optional<glm::vec2> finger_;  // held at this screen point
    bool releaseNext_ = false;         // a click's release is due this frame
    glm::vec2 clickPoint_{0.0f};
    int cooldown_ = 0;      // frames to wait before the next click
    bool skipped_ = false;  // the skip video was asked for on the lose panel now shown
    OnLose onLose_ = OnLose::SkipElseRestart;
    bool closeVideoEarly_ = false;
    int videoFrames_ = 0;   // frames the rewarded video now on screen has been up
    int playFrames_ = 0;    // frames of play so far in this level
    int menuFrames_ = 0;    // frames the main menu has been seen
    glm::vec2 aim_{0.0f};   // the aim's current error on the track (x, z)
    int aimFrames_ = 0;     // frames until the aim's error is drawn again
    int behindFrames_ = 0;  // frames an enemy that went off screen behind is kept in mind
};

}  // namespace play
