// Runs the patrol scene once and prints its counts: `patrol_run ENEMIES FRAMES [one-layer]`.
// scripts/bench-instructions runs it under callgrind to count instructions a frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/engine/physics/PatrolScene.h"

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 0 || std::atoi(argv[2]) < 0) {
        std::fprintf(stderr, "usage: patrol_run ENEMIES FRAMES [one-layer]\n");
        return 2;
    }
    const bool oneLayer = argc > 3 && std::strcmp(argv[3], "one-layer") == 0;
    bench::PatrolScene scene(std::atoi(argv[1]), oneLayer);
    scene.RunFrames(std::atoi(argv[2]));
    const bench::PatrolCounts c = scene.counts();
    std::printf("swallowed %lld hits %lld reached %lld ground %lld\n", c.swallowed, c.hits,
                c.reached, c.groundHits);
    return 0;
}
