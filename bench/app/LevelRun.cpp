// Plays the largest level headless for a number of frames after Play and prints the level's
// state: `level_run FRAMES`. scripts/bench-instructions runs it under callgrind.
#include <cstdio>
#include <cstdlib>

#include "bench/app/BenchGame.h"
#include "bench/app/LargestLevel.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::atoi(argv[1]) < 0) {
        std::fprintf(stderr, "usage: level_run FRAMES\n");
        return 2;
    }
    bench::Game game;
    const int index = LargestLevel(game.levels);
    game.Load(index);
    game.PressPlay();
    game.world.RunFrames(std::atoi(argv[1]));
    std::printf("lv%d objects %zu\n", index + 1, game.world.objectCount());
    return 0;
}
