/*
 * Feeds raw MIDI bytes to the synthesizer's input path and checks the results. Controllers 99 and
 * 98 set the high and low 7 bits of a parameter number, 6 and 38 do the same for its value, and a
 * complete controller 38 queues the number/value pair and arms the drain timer. Bank select and
 * program change update the program state at once. Notes are drawn, and short or broken messages
 * inside a block are skipped by their status bytes.
 */
#include "MidiInputFixture.h"

namespace {

using Pairs = std::vector<ColClass::Pair>;

TEST_F(MidiInputTest, OneNrpnInFourMessagesQueuesOnePairAndArmsTheDrain)
{
    // Number 1*128+10 = 138 comes from controllers 99 and 98, and value 0*128+3 = 3 comes from
    // controllers 6 and 38.
    feed({ 0xB0, 0x63, 0x01, 0xB0, 0x62, 0x0A, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x03 });
    EXPECT_EQ(queued(), (Pairs { { 138, 3 } }));
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kPairsPending);
    EXPECT_TRUE(drainArmed());
    EXPECT_EQ(inLamps(), 0) << "a block of several controllers lights nothing";
    EXPECT_TRUE(world->packets().empty());
}

TEST_F(MidiInputTest, EachMessageOfAMixedBlockIsTakenByItsOwnStatusByte)
{
    Key_Piano_Module::VPiano_Win = true;
    struct Case {
        const char* name;
        Bytes block;
        Pairs pairs;
        std::vector<std::string> calls;
        std::int64_t program;
    };
    // In the first case the data byte 0x26 equals controller 38's number, yet it is read as note
    // 38 because its status byte is 0x90.
    const Case cases[] = {
        { "a note's bytes make no pair", { 0xB0, 0x63, 0x01, 0xB0, 0x62, 0x0A, 0x90, 0x26, 0x05 }, {}, { "key on 38" },
            0 },
        { "a two-byte message between the controllers",
            { 0xB0, 0x63, 0x01, 0xC0, 0x05, 0xB0, 0x62, 0x0A, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x03 }, { { 138, 3 } }, {},
            5 },
        { "an incomplete last message is ignored", { 0xB0, 0x63, 0x01, 0xB0, 0x62, 0x0A, 0xB0, 0x06, 0x00, 0xB0, 0x26 },
            {}, {}, 0 },
        { "a status byte cuts the message before it short",
            { 0xB0, 0x63, 0x01, 0xB0, 0x62, 0xB0, 0x62, 0x0A, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x03 }, { { 138, 3 } }, {},
            0 },
        { "stray data bytes between messages are skipped",
            { 0xB0, 0x63, 0x01, 0x00, 0xB0, 0x62, 0x0A, 0x7F, 0x7F, 0xB0, 0x06, 0x00, 0xB0, 0x26, 0x03 },
            { { 138, 3 } }, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue, program and call list are cleared for each case, so an earlier case cannot
        // leak into the next one's expectations.
        MIDI_Module::PRMC.Clear();
        Program_Module::Cur_SPr = 0;
        calls.clear();
        feed(c.block);
        EXPECT_EQ(queued(), c.pairs);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Program_Module::Cur_SPr, c.program);
    }
    EXPECT_EQ(inLamps(), 0);
}

TEST_F(MidiInputTest, TheFourRegistersPersistBetweenMessages)
{
    feed({ 0xB0, 0x26, 0x07 });
    // No 99 or 98 has arrived yet, so both number halves read 255, which gives 255*128+255 =
    // 32895.
    EXPECT_EQ(queued(), (Pairs { { 255 * 128 + 255, 7 } })) << "before any 99 and 98";

    feed(nrpnBlock(300, 700));
    feed({ 0xB0, 0x26, 0x09 });
    feed({ 0xB0, 0x06, 0x02 });
    feed({ 0xB0, 0x26, 0x01 });
    // After nrpnBlock(300, 700) the number stays 300 and the value's high part stays 5 (700 =
    // 5*128+60). A lone 38 of 9 therefore gives 5*128+9. Controller 6 then sets the high part to
    // 2, so the next 38 gives 2*128+1.
    EXPECT_EQ(queued(), (Pairs { { 32895, 7 }, { 300, 700 }, { 300, 5 * 128 + 9 }, { 300, 2 * 128 + 1 } }));
    EXPECT_EQ(inLamps(), 4) << "one for each single controller";
}

TEST_F(MidiInputTest, ControllersAndProgramChangesAreTakenOnEveryChannel)
{
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        // The low nibble of the status byte is the channel; each pass queues number channel+1 with
        // value channel.
        feed(nrpnBlock(channel + 1, channel, static_cast<std::uint8_t>(0xB0 | channel)));
        const std::uint8_t bank = channel % 10;
        // Controller 32 is bank select; its value goes straight into Cur_SBn.
        feed({ static_cast<std::uint8_t>(0xB0 | channel), 32, bank });
        EXPECT_EQ(Program_Module::Cur_SBn, bank);
        feed({ static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(channel + 20) });
        EXPECT_EQ(Program_Module::Cur_SPr, channel + 20);
        EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kProgramPending);
    }
    // One pair per channel, queued in channel order.
    ASSERT_EQ(MIDI_Module::PRMC.Count(), 16u);
    for (std::size_t channel = 0; channel < 16; ++channel)
        EXPECT_EQ(MIDI_Module::PRMC.At(channel), (ColClass::Pair { std::int64_t(channel) + 1, std::int64_t(channel) }));
}

TEST_F(MidiInputTest, BankSelectInsideAControllerBlockSelectsTheBank)
{
    // Controller 32 selects the bank even inside a controller block, sets PAR_ON to
    // kProgramPending and still arms the drain.
    feed({ 0xB0, 0x63, 0x00, 0xB0, 0x20, 0x02 });
    EXPECT_EQ(Program_Module::Cur_SBn, 2);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kProgramPending);
    EXPECT_EQ(MIDI_Module::PAR_MSB, 0);
    EXPECT_TRUE(drainArmed());
}

TEST_F(MidiInputTest, BlocksTooShortForTheirMessageAreIgnored)
{
    Key_Piano_Module::VPiano_Win = true;
    // Every block is shorter than its status byte requires, or empty, so none may touch the queue,
    // pending state, calls, lamps or timer.
    for (const Bytes& block :
        { Bytes { 0xB0, 0x26 }, Bytes { 0xB0 }, Bytes { 0xC0 }, Bytes { 0x90, 0x3C }, Bytes { 0x80 }, Bytes {} })
        feed(block);
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 0u);
    EXPECT_EQ(MIDI_Module::PAR_ON, MIDI_Module::kNothingPending);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(inLamps(), 0);
    EXPECT_FALSE(drainArmed());
}

TEST_F(MidiInputTest, ArmingAnArmedDrainKeepsItsFirstDeadline)
{
    QTimer& timer = MidiService::instance().PArMIDITimer;
    feed({ 0xB0, 0x26, 0x01 });
    ASSERT_TRUE(drainArmed());
    // Arming starts the timer as a single shot; a timer that is not one after
    // the second message was not started again, which would restart its time.
    timer.setSingleShot(false);
    // The second single controller comes while the timer is running, so it must only queue its
    // pair.
    feed({ 0xB0, 0x26, 0x02 });
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(timer.isSingleShot()) << "a steady stream is drained every 10 ms, not only when it pauses";
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 2u);
}

} // namespace
