// A thousand level loads in one process leave nothing behind: the same level holds the same
// objects, colliders and coroutines on every visit, and the heap in use stays flat. (The
// sanitizer build's leak check covers what a count cannot see.)
#include <gtest/gtest.h>

#include <malloc.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using testing_support::PlayFixture;

struct Footprint {
    std::size_t objects = 0;
    std::size_t colliders = 0;
    std::size_t coroutines = 0;
    friend bool operator==(const Footprint&, const Footprint&) = default;
};

class SoakTest : public PlayFixture {
  protected:
    Footprint Measure() {
        return {world->objectCount(), engine::PhysicsWorld::Of(*world)->colliderCount(),
                world->scheduler().coroutineCount()};
    }
};

TEST_F(SoakTest, AThousandLevelLoadsKeepEveryLevelsFootprintAndTheHeapFlat) {
    constexpr int kLoads = 1000;
    std::vector<Footprint> first(60);
    std::size_t heapAfterFirstRound = 0;
    for (int load = 0; load < kLoads; ++load) {
        const int index = load % 60;
        engine::PlayerPrefs::SetString("last", "lv" + std::to_string(index + 1));
        world->LoadNow(index);
        world->RunFrames(2);
        ASSERT_EQ(world->activeScene().buildIndex, index);
        const Footprint now = Measure();
        if (load < 60) {
            first[static_cast<std::size_t>(index)] = now;
        } else {
            ASSERT_EQ(now, first[static_cast<std::size_t>(index)]) << "load " << load;
        }
        if (load == 119) {
            heapAfterFirstRound = mallinfo2().uordblks;
        }
    }
    // After two rounds every cache is warm: later rounds may not keep more than a little.
    const std::size_t heapAtEnd = mallinfo2().uordblks;
    EXPECT_LT(heapAtEnd, heapAfterFirstRound + (2u << 20))
        << "heap in use grew from " << heapAfterFirstRound << " to " << heapAtEnd << " bytes";
}

}  // namespace
