// Handles: empty once their object is gone, and never revived by a reused slot.
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Ref.h"

namespace {
struct Thing : engine::Object {};
}  // namespace

TEST(Ref, ReadsEmptyAfterDestructionEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Thing>();
    engine::Ref<Thing> ref(first.get());
    engine::Ref<Thing> none;
    EXPECT_TRUE(ref);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);

    const engine::Handle old = first->handle();
    first.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);

    auto second = std::make_unique<Thing>();
    ASSERT_EQ(second->handle().index, old.index);  // the freed slot is taken again at once
    EXPECT_NE(second->handle().generation, old.generation);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(engine::Ref<Thing>(second.get()) == ref);
}
