// A thousand level loads in one process leave nothing behind: the same level holds the same
// objects, colliders and coroutines on every visit, and the heap in use stays flat. (The
// sanitizer build's leak check covers what a count cannot see.)
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>
#include <vector>

// AddressSanitizer has an allocator of its own, which glibc's mallinfo2 does not see (it reads
// 0 there); its own count of the bytes in use stands in for it.
#if defined(__SANITIZE_ADDRESS__)
#define HOLE_ASAN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOLE_ASAN_ALLOCATOR 1
#endif
#endif
#ifdef HOLE_ASAN_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif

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

// Bytes the program holds on the heap now, in either build.
std::size_t HeapInUse() {
#ifdef HOLE_ASAN_ALLOCATOR
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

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
            heapAfterFirstRound = HeapInUse();
        }
    }
    // After two rounds every cache is warm: later rounds may not keep more than a little.
    ASSERT_GT(heapAfterFirstRound, 0u) << "no measure of the heap in this build";
    const std::size_t heapAtEnd = HeapInUse();
    EXPECT_LT(heapAtEnd, heapAfterFirstRound + (2u << 20))
        << "heap in use grew from " << heapAfterFirstRound << " to " << heapAtEnd << " bytes";
}

}  // namespace
