// What RtMidi's JACK ring may still hold: a server whose frame time stands
// still (it has gone) takes nothing, so the sender stops before RtMidi's
// send would wait for ever; a server that cycles takes everything.
#include "platform/midi/JackOutputBacklog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t kPeriod = 1024;
// A SysEx piece as the editor sends it: three bytes, and RtMidi's length.
constexpr std::size_t kPiece = 3;
constexpr std::size_t kPieceInRing = kPiece + JackOutputBacklog::kLengthBytes;

TEST(JackOutputBacklogTest, AServerThatBeginsNoCycleTakesPiecesUntilTheRingIsFullThenNone)
{
    JackOutputBacklog backlog;
    constexpr std::uint32_t frame = 48000;
    std::size_t taken = 0;
    while (backlog.fits(kPiece, frame, kPeriod)) {
        backlog.add(kPiece, frame);
        ++taken;
        ASSERT_LE(taken, JackOutputBacklog::kRingBytes) << "the ring never filled";
    }
    // As many as RtMidi's ring holds: the next one would have waited there
    // for ever.
    EXPECT_EQ(taken, JackOutputBacklog::kRingBytes / kPieceInRing);
    EXPECT_FALSE(backlog.fits(1, frame, kPeriod));
}

TEST(JackOutputBacklogTest, WhatWasWrittenCountsAsTakenOnlyOnceThreeCyclesHaveBegunAfterIt)
{
    struct Case {
        const char* name;
        std::uint32_t written;
        std::uint32_t now;
        std::uint32_t period;
        bool taken;
    };
    const Case cases[] = {
        { "the cycle it was written in", 5000, 5000, kPeriod, false },
        { "two cycles on", 5000, 5000 + 2 * kPeriod, kPeriod, false },
        { "just short of three", 5000, 5000 + 3 * kPeriod - 1, kPeriod, false },
        { "three cycles on", 5000, 5000 + 3 * kPeriod, kPeriod, true },
        { "across the frame counter's wrap", 0xFFFFFF00u, 0xFFFFFF00u + 3 * kPeriod, kPeriod, true },
        { "no period known", 5000, 5000 + 100 * kPeriod, 0, false },
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        JackOutputBacklog backlog;
        // A full ring, but for one piece.
        while (backlog.fits(kPiece, one.written, one.period))
            backlog.add(kPiece, one.written);
        EXPECT_EQ(backlog.fits(kPiece, one.now, one.period), one.taken);
        EXPECT_EQ(backlog.bytes() == 0, one.taken);
    }
}

TEST(JackOutputBacklogTest, APacedSysexToACyclingServerNeverWaits)
{
    // A piece every millisecond at 48 kHz, as a transmit sends a bank; the
    // frame time moves on a period at every cycle start.
    JackOutputBacklog backlog;
    std::size_t most = 0;
    for (std::uint32_t ms = 0; ms < 60000; ++ms) {
        const std::uint32_t frame = (ms * 48 / kPeriod) * kPeriod;
        ASSERT_TRUE(backlog.fits(kPiece, frame, kPeriod)) << "at " << ms << " ms";
        backlog.add(kPiece, frame);
        most = std::max(most, backlog.bytes());
    }
    // About four cycles' worth of pieces, far below the ring's size.
    EXPECT_LT(most, 4 * (kPeriod / 48 + 1) * kPieceInRing + kPieceInRing);
}

TEST(JackOutputBacklogTest, AMessageRtMidiCannotHoldAtAllNeitherWaitsNorCounts)
{
    // RtMidi drops such a message at once, without waiting for room.
    JackOutputBacklog backlog;
    while (backlog.fits(kPiece, 0, kPeriod))
        backlog.add(kPiece, 0);
    const std::size_t full = backlog.bytes();
    const std::size_t tooLarge = JackOutputBacklog::kRingBytes;
    EXPECT_TRUE(backlog.fits(tooLarge, 0, kPeriod));
    backlog.add(tooLarge, 0);
    EXPECT_EQ(backlog.bytes(), full);
}

} // namespace
