/*
 * Checks the pair queue in three ways. Pairs leave in arrival order while the storage wraps many
 * times. The queue holds at most 2001 pairs and refuses further adds. Removing, clearing and
 * taking behave as expected on an empty queue.
 */
#include "midi/ColClass.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ColClassTest, PairsLeaveInArrivalOrderAcrossTheEndOfTheRing)
{
    ColClass queue;
    std::int64_t added = 0;
    std::int64_t taken = 0;
    // Enough rounds for the oldest pair to pass the end of the storage
    // several times while the queue is nearly full.
    for (int round = 0; round < 7; ++round) {
        // Filling to three below kCapacity and then taking 1500 each round moves the oldest pair
        // forward, so it crosses the end of the storage again and again while the queue stays
        // nearly full.
        while (queue.Count() < ColClass::kCapacity - 3) {
            ASSERT_TRUE(queue.Add(added, -added));
            ++added;
        }
        for (int i = 0; i < 1500; ++i) {
            ASSERT_EQ(queue.At(0), (ColClass::Pair { taken, -taken }));
            const auto pair = queue.Take();
            ASSERT_TRUE(pair);
            ASSERT_EQ(pair->number, taken);
            ++taken;
        }
    }
    EXPECT_EQ(queue.Count(), static_cast<std::size_t>(added - taken));
    EXPECT_EQ(queue.At(queue.Count() - 1).number, added - 1);
}

TEST(ColClassTest, HoldsAtMost2001PairsAndDropsTheRest)
{
    ColClass queue;
    for (std::int64_t i = 0; i < 2001; ++i)
        ASSERT_TRUE(queue.Add(i, i));
    EXPECT_FALSE(queue.Add(9999, 1));
    EXPECT_EQ(queue.Count(), 2001u);
    EXPECT_EQ(queue.At(2000), (ColClass::Pair { 2000, 2000 }));
    // Index 2001 is one past the 2001 held pairs, so At throws out_of_range instead of returning
    // anything.
    EXPECT_THROW(queue.At(2001), std::out_of_range);

    queue.Remove();
    EXPECT_TRUE(queue.Add(2001, 2001)) << "room again once a pair has left";
    EXPECT_EQ(queue.At(0).number, 1);
    EXPECT_EQ(queue.At(2000).number, 2001);

    queue.Clear();
    // Remove on an empty queue must leave the count at zero.
    queue.Remove();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.Take());
}

} // namespace
