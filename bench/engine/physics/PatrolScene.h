#pragma once
// The physics benchmark's scene, built with engine types only: N kinematic boxes patrolling a
// grid on a static ground, a hole (a sphere trigger for its reach, with a box trigger under it
// that swallows what falls in) sweeping across the grid, and a ball (a sphere trigger) rolling
// through the enemies and counting the hits. One ray a frame meets the ground, as the hole's
// steering does. Every frame is a whole World::Step of 1/60 s.
//
// Layers: tuned as the levels tune them (the ground ignores everything that moves, enemies ignore
// each other, the hole ignores the ball) or everything on the default layer, where every pair
// may collide.
#include <memory>

namespace engine {
class World;
}

namespace bench {

struct PatrolCounts {
    long long swallowed = 0;   // enemies the hole's fall trigger took
    long long hits = 0;        // enemies that entered the ball's trigger
    long long reached = 0;     // entries of enemies into the hole's reach
    long long groundHits = 0;  // frames whose ray met the ground
};

class PatrolScene {
  public:
    PatrolScene(int enemies, bool oneLayer);
    ~PatrolScene();

    void RunFrames(int frames);
    PatrolCounts counts() const;
    engine::World& world();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace bench
