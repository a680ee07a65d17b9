/*
 * Tests the controller keyboard's port. Each received packet is sent on unchanged to the
 * synthesizer's output with a KBD and an OUT lamp, and system messages pass only when clock thru
 * is on. Notes on the editor's channel are drawn on the on-screen keyboard. No piece of a SysEx is
 * ever passed, a failed send loses only its own packet, and nothing reaches the synthesizer's
 * input path. The last test starts MIDI from a settings file to show the keyboard source reaching
 * the output end to end.
 */
#include "MidiInputFixture.h"

#include "midi/EditorChannel.h"
#include "midi/MIDIInPortKbdClass.h"
#include "midi/MidiSettingsFile.h"

namespace {

using Packets = std::vector<Bytes>;

// The controller keyboard's port fed directly, with the synthesizer's output
// open, the on-screen keyboard opened once and everything above the
// transport recorded.
class KeyboardThruTest : public MidiInputTest {
protected:
    // Marks the on-screen keyboard as opened, which notes need before they are drawn.
    KeyboardThruTest() { Key_Piano_Module::VPiano_Win = true; }

    void play(const Packets& packets)
    {
        MidiPacketList list;
        for (const Bytes& bytes : packets)
            list.push_back(MidiPacket { bytes, 0 });
        // The whole list arrives as a single read event on the keyboard port.
        keyboard.Event_Read(kNoMidiObject, list);
    }

    Packets sent() const
    {
        Packets packets;
        // Keeps only the sent packets, in send order, and drops the other recorded events.
        for (const auto& packet : world->packets())
            packets.push_back(packet.bytes);
        return packets;
    }

    int lampCount(char lamp) const
    {
        int count = 0;
        for (const auto& report : lamps->reports)
            count += report.lamp == lamp ? 1 : 0;
        return count;
    }

    // Nothing of the keyboard reached the synthesizer's input path.
    void expectInputPathUntouched()
    {
        EXPECT_TRUE(routed.empty());
        EXPECT_TRUE(queued().empty());
        EXPECT_FALSE(drainArmed());
        EXPECT_FALSE(MIDI_Module::sMIDIMes.has_value());
        EXPECT_EQ(lampCount('I'), 0);
    }

    MIDIInPortKbdClass keyboard;
};

TEST_F(KeyboardThruTest, ChannelMessagesPassUnchangedAndSystemMessagesOnlyWithClockThru)
{
    Key_Piano_Module::MIDI_CH = 4;
    // A channel-5 note (MIDI_CH 4), a start byte, a SysEx, a program change and a channel-2 note.
    const Packets played { { 0x94, 0x40, 0x50 }, { 0xFA }, { 0xF0, 0x7D, 0x01, 0x02, 0xF7 }, { 0xC4, 0x05 },
        { 0x91, 0x30, 0x60 } };

    MIDI_Module::ClockOn = false;
    play(played);
    EXPECT_EQ(sent(), (Packets { { 0x94, 0x40, 0x50 }, { 0xC4, 0x05 }, { 0x91, 0x30, 0x60 } }));
    EXPECT_EQ(calls, std::vector<std::string> { "key on 64" }) << "the channel-2 note is not drawn";
    // Only the three channel messages pass, each with one KBD and one OUT lamp; start and SysEx
    // are dropped while clock thru is off.
    EXPECT_EQ(lampCount('K'), 3);
    EXPECT_EQ(lampCount('O'), 3);
    // Each OUT lamp follows its packet.
    for (const auto& report : lamps->reports) {
        if (report.lamp == 'O')
            EXPECT_EQ(world->record()[report.recordSize - 1].kind, MidiWorld::Event::Kind::Packet);
    }
    expectInputPathUntouched();

    world->clearRecord();
    lamps->reports.clear();
    calls.clear();
    MIDI_Module::ClockOn = true;
    play(played);
    // With clock thru on, the start byte passes but the SysEx still does not.
    EXPECT_EQ(sent(), (Packets { { 0x94, 0x40, 0x50 }, { 0xFA }, { 0xC4, 0x05 }, { 0x91, 0x30, 0x60 } }));
    EXPECT_EQ(lampCount('K'), 3) << "a system message lights no KBD lamp";
    EXPECT_EQ(lampCount('O'), 4);
    expectInputPathUntouched();
}

TEST_F(KeyboardThruTest, NoPieceOfASplitSysexPasses)
{
    struct Case {
        const char* name;
        bool clockOn;
        Packets played;
        Packets passed;
    };
    // In the second case 0x90 ends the open SysEx, so the note and the data bytes that follow pass
    // as sent.
    const Case cases[] = {
        { "split over three packets, then a channel message", false,
            { { 0xF0, 0x7D, 0x01 }, { 0x02, 0x03 }, { 0x04, 0xF7 }, { 0xC4, 0x05 } }, { { 0xC4, 0x05 } } },
        { "a status byte ends an unfinished message", false,
            { { 0xF0, 0x7D, 0x01 }, { 0x90, 0x30, 0x60 }, { 0x40, 0x50 } }, { { 0x90, 0x30, 0x60 }, { 0x40, 0x50 } } },
        { "a real-time message inside it passes with clock thru and leaves it open", true,
            { { 0xF0, 0x7D }, { 0xF8 }, { 0x01, 0xF7 }, { 0x80, 0x30, 0x00 } }, { { 0xF8 }, { 0x80, 0x30, 0x00 } } },
        { "data without an open message passes as the keyboard sent it", false, { { 0x30, 0x60 } },
            { { 0x30, 0x60 } } },
        { "a whole message in one packet with a note behind it", false, { { 0xF0, 0x7D, 0xF7, 0x90, 0x30, 0x60 } },
            {} },
        { "a stray end of SysEx", false, { { 0xF7 }, { 0x91, 0x30, 0x60 } }, { { 0x91, 0x30, 0x60 } } },
        { "an empty packet", false, { {}, { 0x91, 0x30, 0x60 } }, { { 0x91, 0x30, 0x60 } } },
    };
    // Each case uses a fresh port, so a SysEx left open by the previous case cannot carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MIDI_Module::ClockOn = c.clockOn;
        MIDIInPortKbdClass fresh;
        world->clearRecord();
        MidiPacketList list;
        for (const Bytes& bytes : c.played)
            list.push_back(MidiPacket { bytes, 0 });
        fresh.Event_Read(kNoMidiObject, list);
        EXPECT_EQ(sent(), c.passed);
    }
    expectInputPathUntouched();
}

TEST_F(KeyboardThruTest, NotesOnTheEditorsChannelAreDrawnWhatEverTheirVelocity)
{
    struct Case {
        const char* name;
        std::int64_t channel;
        bool keyboardOpened;
        Bytes message;
        std::vector<std::string> drawn;
    };
    // Velocity 0 still draws the key as pressed; only a 0x8n status draws it released.
    const Case cases[] = {
        { "note on, channel 1", 0, true, { 0x90, 0x3C, 0x64 }, { "key on 60" } },
        { "note on, channel 5, editor on 5", 4, true, { 0x94, 0x3C, 0x64 }, { "key on 60" } },
        { "note on, channel 5, editor on 1", 0, true, { 0x94, 0x3C, 0x64 }, {} },
        { "velocity 0 draws the key pressed", 0, true, { 0x90, 0x3C, 0x00 }, { "key on 60" } },
        { "note off", 15, true, { 0x8F, 0x3D, 0x40 }, { "key off 61" } },
        { "keyboard never opened", 0, false, { 0x90, 0x3C, 0x64 }, {} },
        { "a controller draws nothing", 0, true, { 0xB0, 0x3C, 0x64 }, {} },
        { "a note cut to its status byte", 0, true, { 0x90 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Key_Piano_Module::MIDI_CH = c.channel;
        Key_Piano_Module::VPiano_Win = c.keyboardOpened;
        calls.clear();
        world->clearRecord();
        lamps->reports.clear();
        play({ c.message });
        EXPECT_EQ(calls, c.drawn);
        // Whether a note is drawn or not, each message passes unchanged and lights exactly one KBD
        // lamp.
        EXPECT_EQ(sent(), Packets { c.message }) << "passed on unchanged";
        EXPECT_EQ(lampCount('K'), 1);
    }
}

TEST_F(KeyboardThruTest, EachPacketOfAListPassesOnceAndAFailedSendEndsOnlyItsOwn)
{
    play({ { 0x90, 0x30, 0x60 }, { 0x90, 0x34, 0x60 }, { 0x90, 0x37, 0x60 } });
    EXPECT_EQ(world->packetSizes(), (std::vector<std::size_t> { 3, 3, 3 }));

    world->clearRecord();
    lamps->reports.clear();
    // The expected output shows the first note-off's send failing; the second still passes and is
    // the only one to light OUT.
    world->failSendNumber(1);
    play({ { 0x80, 0x30, 0x00 }, { 0x80, 0x34, 0x00 } });
    EXPECT_EQ(sent(), (Packets { { 0x80, 0x34, 0x00 } }));
    EXPECT_EQ(lampCount('O'), 1);
}

// The keyboard's source reaches its port through MIDI start, and the output
// through the destination start-up opened.
class KeyboardPortRoadTest : public MidiWorldTest { };

TEST_F(KeyboardPortRoadTest, TheKeyboardSourcePlaysTheSynthesizerThroughTheEditor)
{
    const MidiObjectRef synthIn = world->addSource(endpoint("Synth", "In"));
    const MidiObjectRef keys = world->addSource(endpoint("Keys", "In"));
    const MidiObjectRef synthOut = world->addDestination(endpoint("Synth", "Out"));
    // After three numbers the file names the synthesizer input, the keyboard and the synthesizer
    // output, in that order, followed by four off lines.
    folder.put(MidiSettingsFile::kFileName, "0\n0\n0\nSynth:In\nKeys:In\nSynth:Out\noff\noff\noff\noff\n");
    std::vector<Bytes> routed;
    MidiInputHooks::routeSysex = [&](const std::vector<std::uint8_t>& message) { routed.push_back(message); };
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    world->clearRecord();

    // A whole SysEx, then a note from the keyboard: only the note passes, and nothing is routed.
    world->inject(keys, MidiPacketList { { { 0xF0, 0x7D, 0xF7 }, 0 }, { { 0x90, 0x30, 0x60 }, 0 } });
    // The same note on the synthesizer's own input is not forwarded, so exactly one packet is
    // expected.
    world->inject(synthIn, Bytes { 0x90, 0x30, 0x60 });
    ASSERT_EQ(world->packets().size(), 1u) << "the synthesizer's own input passes nothing on";
    EXPECT_EQ(world->packets()[0].endpoint, synthOut);
    EXPECT_EQ(world->packets()[0].bytes, (Bytes { 0x90, 0x30, 0x60 }));
    EXPECT_TRUE(routed.empty());
    MIDI_OSX_Module::KillMIDI_OSX();
}

} // namespace
