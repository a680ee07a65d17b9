/*
 * Tests the seeded random source, the tick clock and the scoped doubles that replace them.
 * FixedSeedRandom and ScriptedRandomSource stand in for randomSource(), and FakeTickClock stands
 * in for tickClock(), each only while it exists, after which the previous one is current again.
 * Seeded draws are checked for repeating exactly, for one pinned sequence and for covering
 * inclusive ranges given in either order. A script must fail at the first draw it cannot serve.
 */
#include "FakeTickClock.h"
#include "FixedSeedRandom.h"
#include "ScriptedRandomSource.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/core/TickClock.h"

#include <QElapsedTimer>
#include <climits>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {
std::vector<int> draws(RandomSource& source, int count, int lo, int hi)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(source.uniform(lo, hi));
    return values;
}
} // namespace

TEST(RandomSource, TheSameSeedGivesTheSameDrawsEveryRunAndOnEveryPlatform)
{
    SeededRandomSource a(1234);
    SeededRandomSource b(1234);
    SeededRandomSource other(1235);
    const std::vector<int> first = draws(a, 1000, 0, 127);
    EXPECT_EQ(first, draws(b, 1000, 0, 127));
    EXPECT_NE(first, draws(other, 1000, 0, 127));

    // Pinned, so a change of engine or of the range mapping, which would
    // change every seeded test's programs, does not pass unnoticed.
    SeededRandomSource pinned(42);
    EXPECT_EQ(draws(pinned, 8, 0, 99), std::vector<int>({ 6, 24, 50, 62, 81, 28, 36, 44 }));
}

TEST(RandomSource, DrawsCoverTheWholeRangeAndNothingOutsideIt)
{
    SeededRandomSource source(7);
    struct Range {
        int lo, hi, expectedLo, expectedHi;
    };
    // {3, -3} must give -3..3: bounds given in reverse are swapped, not refused. {5, 5} must
    // always give 5.
    const Range ranges[] = {
        { 20, 127, 20, 127 }, // a name character
        { 0, 1, 0, 1 }, { 5, 5, 5, 5 }, { 3, -3, -3, 3 }, // bounds the wrong way round
    };
    for (const Range& r : ranges) {
        std::set<int> seen;
        // 5000 draws are enough to see every value of the widest range here, 20..127, which has
        // 127 - 20 + 1 = 108 values.
        for (int i = 0; i < 5000; ++i) {
            const int value = source.uniform(r.lo, r.hi);
            ASSERT_GE(value, r.expectedLo);
            ASSERT_LE(value, r.expectedHi);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), r.expectedHi - r.expectedLo + 1) << r.lo << ".." << r.hi;
    }
    std::set<bool> signs;
    for (int i = 0; i < 100; ++i)
        signs.insert(source.uniform(INT_MIN, INT_MAX) < 0);
    EXPECT_EQ(signs.size(), 2u);
}

TEST(RandomSource, TestsInstallAFixedSeedOrAScriptAndTheClockSeededSourceReturnsAfterwards)
{
    RandomSource* before = &randomSource();
    {
        FixedSeedRandom fixed(99);
        SeededRandomSource same(99);
        EXPECT_EQ(draws(randomSource(), 20, 0, 1000), draws(same, 20, 0, 1000));
    }
    {
        // Scripted values come back as given, one per draw, in order.
        ScriptedRandomSource script { 3, 0, 127 };
        EXPECT_EQ(draws(randomSource(), 3, 0, 127), std::vector<int>({ 3, 0, 127 }));
        EXPECT_TRUE(script.allUsed());
    }
    EXPECT_EQ(&randomSource(), before);
}

TEST(RandomSource, AScriptThatRunsOutOrLeavesTheRangeFailsTheTestAtThatDraw)
{
    // The script holds one value, so the second draw has none. The test expects that failing draw
    // to return its low bound, 20. Draws in the message are counted from 1.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource script { 1 };
            randomSource().uniform(0, 1);
            EXPECT_EQ(randomSource().uniform(20, 127), 20);
        },
        "random draw 2 from 20 to 127 is not in the script");
    // 200 lies outside 0..127, so the draw fails and returns the low bound, 0.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedRandomSource script { 200 };
            EXPECT_EQ(randomSource().uniform(0, 127), 0);
        },
        "random draw 1 from 0 to 127 was scripted as 200");
}

TEST(TickClock, TheRealClockCountsMillisecondsForward)
{
    const std::int64_t start = tickClock().milliseconds();
    QElapsedTimer waited;
    waited.start();
    // This busy-waits 5 ms on a separate timer. The 5000 upper bound rejects a clock counting in
    // units far finer than milliseconds.
    while (waited.elapsed() < 5) { }
    const std::int64_t later = tickClock().milliseconds();
    EXPECT_GE(later - start, 5);
    EXPECT_LT(later - start, 5000);
}

TEST(TickClock, AFakeClockMovesOnlyWhenTheTestMovesIt)
{
    TickClock* real = &tickClock();
    {
        FakeTickClock clock(1000);
        EXPECT_EQ(tickClock().milliseconds(), 1000);
        // advance adds to the time and set replaces it: 1000 + 499 = 1499, then 20.
        clock.advance(499);
        EXPECT_EQ(tickClock().milliseconds(), 1499);
        clock.set(20);
        EXPECT_EQ(tickClock().milliseconds(), 20);
    }
    EXPECT_EQ(&tickClock(), real);
}
