/*
 * Feeds raw blocks through the MidiInputTest fixture and checks how SysEx messages are assembled:
 * what reaches the router, which controller pairs are queued and how often the input lamp is lit.
 * Routed messages and lamp reports are kept by the fixture, and the open message by MIDI_Module,
 * across feed calls, so each test or case clears them first.
 */
#include "MidiInputFixture.h"

#include <random>

namespace {

const Bytes kHeader { 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10 };
constexpr std::uint8_t kEditBufferDump = 0x03;
constexpr std::size_t kEditBufferDumpLength = 1182;

// Header, 03, the packed image of a random program, F7: groups of seven
// bytes, each behind the byte of their top bits, and a last group of two.
Bytes editBufferDump(unsigned seed)
{
    // A fixed seed makes the dump the same on every run, so a failing split can be repeated.
    std::mt19937 random(seed);
    Bytes image(1024);
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(random() & 0xFF);
    Bytes dump = kHeader;
    dump.push_back(kEditBufferDump);
    // The 1024 image bytes make 146 full groups and a last group of 2. That gives 146 × 8 + 3 =
    // 1171 bytes, and with the 9-byte header, the 03 and the F7 the total is 1182, the length the
    // test checks.
    for (std::size_t start = 0; start < image.size(); start += 7) {
        const std::size_t end = std::min(start + 7, image.size());
        std::uint8_t topBits = 0;
        // Bit j of topBits holds bit 7 of the group's j-th byte. For a group starting 0x80, 0x01,
        // topBits gets 0x01 and the data bytes go out as 0x00, 0x01, all below 0x80.
        for (std::size_t i = start; i < end; ++i)
            topBits |= static_cast<std::uint8_t>((image[i] >> 7) << (i - start));
        dump.push_back(topBits);
        for (std::size_t i = start; i < end; ++i)
            dump.push_back(image[i] & 0x7F);
    }
    dump.push_back(0xF7);
    return dump;
}

Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

TEST_F(MidiInputTest, ADumpSplitAnywhereReachesTheRouterOnceWithTheSameBytes)
{
    const Bytes dump = editBufferDump(7);
    ASSERT_EQ(dump.size(), kEditBufferDumpLength);

    // Every split from 1 on keeps the F0 in the first slice, so that slice alone lights the lamp
    // and routes nothing until the rest arrives.
    for (std::size_t split = 1; split < dump.size(); ++split) {
        SCOPED_TRACE("split at " + std::to_string(split));
        routed.clear();
        lamps->reports.clear();
        feed(slice(dump, 0, split));
        EXPECT_TRUE(routed.empty());
        EXPECT_EQ(inLamps(), 1) << "lit by the block that starts with F0";
        feed(slice(dump, split, dump.size()));
        ASSERT_EQ(routed.size(), 1u);
        EXPECT_EQ(routed[0], dump);
        EXPECT_EQ(inLamps(), 1);
    }

    routed.clear();
    lamps->reports.clear();
    // The same dump fed as 394 slices of three bytes each.
    for (std::size_t at = 0; at < dump.size(); at += 3)
        feed(slice(dump, at, std::min(at + 3, dump.size())));
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0], dump);
    EXPECT_EQ(inLamps(), 1);
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, SysexAssemblyStartsAfreshAndKeepsEveryMessageOfABlock)
{
    struct Case {
        const char* name;
        std::vector<Bytes> blocks;
        std::vector<Bytes> routedMessages;
        std::vector<ColClass::Pair> pairs;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        { "a stray continuation after a hand-on reaches nothing", { { 0xF0, 0x01, 0x02, 0xF7 }, { 0x26, 0x05, 0xF7 } },
            { { 0xF0, 0x01, 0x02, 0xF7 } }, {}, {} },
        { "two whole messages in one block are two hand-ons, in order",
            { { 0xF0, 0x01, 0xF7, 0xF0, 0x02, 0x03, 0xF7 } }, { { 0xF0, 0x01, 0xF7 }, { 0xF0, 0x02, 0x03, 0xF7 } }, {},
            {} },
        { "a controller after a whole message is applied", { { 0xF0, 0x01, 0xF7, 0xB0, 0x26, 0x05 } },
            { { 0xF0, 0x01, 0xF7 } }, { { 32895, 5 } }, {} },
        { "a block of data before any F0 is dropped", { { 0x01, 0x02, 0xF7 }, { 0xF7 } }, {}, {}, {} },
        { "a message without F7 is replaced by the next F0",
            { { 0xF0, 0x01, 0x02 }, { 0x03, 0x04 }, { 0xF0, 0x05, 0xF7 } }, { { 0xF0, 0x05, 0xF7 } }, {}, {} },
        { "another status byte gives an open message up", { { 0xF0, 0x01, 0x02, 0xB0, 0x26, 0x05 }, { 0x03, 0xF7 } },
            {}, { { 32895, 5 } }, {} },
        { "real-time bytes are taken out of a message and handled on their own",
            { { 0xF0, 0x01, 0xF8, 0x02 }, { 0x03, 0xFA, 0x04, 0xFE, 0xFC }, { 0x05, 0xF7 } },
            { { 0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0xF7 } }, {}, {} },
        { "a real-time block between the pieces leaves the message open",
            { { 0xF0, 0x01 }, { 0xF8, 0x00, 0x00 }, { 0x02, 0xF7 } }, { { 0xF0, 0x01, 0x02, 0xF7 } }, {}, {} },
        { "an F7 block ends the open message", { { 0xF0, 0x01, 0x02 }, { 0xF7 } }, { { 0xF0, 0x01, 0x02, 0xF7 } }, {},
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open message and the queued pairs are globals, so each case clears them; otherwise
        // one case's leftovers would change the next case's results.
        MIDI_Module::sMIDIMes.reset();
        MIDI_Module::PRMC.Clear();
        routed.clear();
        calls.clear();
        for (const Bytes& block : c.blocks)
            feed(block);
        EXPECT_EQ(routed, c.routedMessages);
        EXPECT_EQ(queued(), c.pairs);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(MidiInputTest, OnlyTheBlockThatOpensAMessageLightsTheLamp)
{
    feed({ 0xF0, 0x01 });
    feed({ 0x02, 0x03 });
    feed({ 0xF7 });
    feed({ 0xF0, 0x04 });
    EXPECT_EQ(inLamps(), 2) << "one for each F0 block, complete or not";
    EXPECT_EQ(routed.size(), 1u);
}

TEST_F(MidiInputTest, AMessageThatNeverEndsIsGivenUpBeforeItGrowsWithoutBound)
{
    feed({ 0xF0 });
    const Bytes data(1000, 0x11);
    // Whole 1000-byte blocks go in until more than kLongestAssembledSysex bytes have followed the
    // F0, past which the assembler must have dropped the message.
    for (std::size_t sent = 0; sent <= MIDI_Module::kLongestAssembledSysex; sent += data.size())
        feed(data);
    EXPECT_FALSE(MIDI_Module::sMIDIMes.has_value());
    // The F7 that would have ended the dropped message closes nothing.
    feed({ 0x11, 0xF7 });
    EXPECT_TRUE(routed.empty());

    // A fresh F0 after the drop still assembles normally.
    feed({ 0xF0, 0x01, 0xF7 });
    EXPECT_EQ(routed, (std::vector<Bytes> { { 0xF0, 0x01, 0xF7 } }));
}

TEST_F(MidiInputTest, AFailingRouterEndsOnlyItsOwnMessage)
{
    // Throws on the first message only. feed must not pass the exception on, and the message and
    // controller after it are still handled.
    MidiInputHooks::routeSysex = [this](const Bytes& message) {
        routed.push_back(message);
        if (message[1] == 0x01)
            throw std::runtime_error("router failed");
    };
    EXPECT_NO_THROW(feed({ 0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7, 0xB0, 0x26, 0x05 }));
    EXPECT_EQ(routed.size(), 2u);
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 1u);
}

} // namespace
