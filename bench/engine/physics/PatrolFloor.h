#pragma once
// The patrol scene's floor: the same frames as PatrolScene.h over plain arrays, with no engine
// in between. Each frame the three triggers (the hole's reach, its fall zone, the ball) are
// tested against every enemy still in play, by bounding box and then exactly (Overlap.h), and
// entries are taken in the order the engine delivers them (enemy by enemy, reach, then fall,
// then ball; an enemy the fall takes is out of play at once). Then the enemies patrol with the
// same sine, the hole sweeps and casts its ray at the ground box, and the ball rolls.
//
// It gives the scene's counts to the last one, so the engine's cost can be set beside the
// cost of the arithmetic and the overlap rules themselves in one run.
#include <memory>

#include "bench/engine/physics/PatrolScene.h"

namespace bench {

class PatrolFloor {
  public:
    explicit PatrolFloor(int enemies);
    ~PatrolFloor();

    void RunFrames(int frames);
    PatrolCounts counts() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace bench
