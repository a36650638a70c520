// Runs the patrol scene once and prints its counts: `patrol_run ENEMIES FRAMES [one-layer|floor]`
// (floor: the same frames over plain arrays, PatrolFloor.h). scripts/bench-instructions runs it
// under callgrind to count instructions a frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/engine/physics/PatrolFloor.h"
#include "bench/engine/physics/PatrolScene.h"

namespace {

template <class Run>
bench::PatrolCounts Counts(Run&& run, int frames) {
    run.RunFrames(frames);
    return run.counts();
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 3 ? argv[3] : "";
    if (argc < 3 || std::atoi(argv[1]) < 0 || std::atoi(argv[2]) < 0 ||
        (*mode && std::strcmp(mode, "one-layer") != 0 && std::strcmp(mode, "floor") != 0)) {
        std::fprintf(stderr, "usage: patrol_run ENEMIES FRAMES [one-layer|floor]\n");
        return 2;
    }
    const int enemies = std::atoi(argv[1]);
    const int frames = std::atoi(argv[2]);
    const bench::PatrolCounts c =
        std::strcmp(mode, "floor") == 0
            ? Counts(bench::PatrolFloor(enemies), frames)
            : Counts(bench::PatrolScene(enemies, std::strcmp(mode, "one-layer") == 0), frames);
    std::printf("swallowed %lld hits %lld reached %lld ground %lld\n", c.swallowed, c.hits,
                c.reached, c.groundHits);
    return 0;
}
