/*
 * Feeds single input blocks through the input fixture and checks, case by case, which on-screen
 * keyboard calls follow and how many times the IN lamp lights. Two globals gate drawing: the
 * keyboard window must have been opened and the note must be on the editor's channel. A note-on
 * with velocity 0 still draws the key as pressed. The table also fixes which blocks light the
 * lamp: lone channel messages do, while real-time, system-common, continuation bytes, a note cut
 * short by status bytes and a block holding two controllers do not.
 */
#include "MidiInputFixture.h"

#include "midi/EditorChannel.h"

namespace {

TEST_F(MidiInputTest, NotesStartStopAndTheInLamp)
{
    // calls holds the fixture's log lines expected for the block, and lamps is the expected count
    // of IN lamp reports.
    struct Case {
        const char* name;
        Bytes block;
        bool keyboardOpened;
        std::int64_t editorChannel;
        std::vector<std::string> calls;
        int lamps;
    };
    const Case cases[] = {
        { "note on, editor's channel", { 0x90, 0x3C, 0x40 }, true, 0, { "key on 60" }, 1 },
        { "note on with velocity 0 draws the key pressed", { 0x90, 0x3C, 0x00 }, true, 0, { "key on 60" }, 1 },
        { "note off", { 0x80, 0x3C, 0x40 }, true, 0, { "key off 60" }, 1 },
        { "note on channel 4 with the editor on channel 4", { 0x93, 0x30, 0x40 }, true, 3, { "key on 48" }, 1 },
        { "note off channel 16", { 0x8F, 0x30, 0x40 }, true, 15, { "key off 48" }, 1 },
        { "note on another channel", { 0x91, 0x3C, 0x40 }, true, 0, {}, 1 },
        { "note off another channel", { 0x80, 0x3C, 0x40 }, true, 5, {}, 1 },
        { "a note cut short by status bytes", { 0x90, 0xE9, 0xA7 }, true, 0, {}, 0 },
        { "keyboard never opened", { 0x90, 0x3C, 0x40 }, false, 0, {}, 1 },
        { "clock", { 0xF8 }, true, 0, {}, 0 },
        { "clock as three bytes", { 0xF8, 0x00, 0x00 }, true, 0, {}, 0 },
        { "active sensing", { 0xFE }, true, 0, {}, 0 },
        { "start", { 0xFA }, true, 0, {}, 0 },
        { "stop as three bytes", { 0xFC, 0x00, 0x00 }, true, 0, {}, 0 },
        { "polyphonic pressure", { 0xA0, 0x3C, 0x10 }, true, 0, {}, 1 },
        { "polyphonic pressure channel 16", { 0xAF, 0x3C, 0x10 }, true, 0, {}, 1 },
        { "channel pressure", { 0xD0, 0x10 }, true, 0, {}, 1 },
        { "pitch bend", { 0xEF, 0x00, 0x40 }, true, 0, {}, 1 },
        { "one controller", { 0xB0, 0x07, 0x64 }, true, 0, {}, 1 },
        { "program change", { 0xC0, 0x05 }, true, 0, {}, 1 },
        { "program change as three bytes", { 0xC0, 0x05, 0x00 }, true, 0, {}, 1 },
        { "several controllers", { 0xB0, 0x07, 0x64, 0xB0, 0x0A, 0x40 }, true, 0, {}, 0 },
        { "a continuation", { 0x01, 0x02 }, true, 0, {}, 0 },
        { "song position", { 0xF2, 0x00, 0x00 }, true, 0, {}, 0 },
        { "tune request", { 0xF6 }, true, 0, {}, 0 },
        { "undefined real-time", { 0xF9 }, true, 0, {}, 0 },
        { "reset", { 0xFF }, true, 0, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both globals are set anew for every case because each case depends on them and nothing
        // between cases resets them.
        Key_Piano_Module::VPiano_Win = c.keyboardOpened;
        Key_Piano_Module::MIDI_CH = c.editorChannel;
        // Both logs are cleared so that each case's expectations count only what its own block
        // caused, not the running total.
        calls.clear();
        lamps->reports.clear();
        feed(c.block);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(inLamps(), c.lamps);
    }
    // After every case has run, none of these blocks may have been routed onward, queued a
    // parameter pair or sent anything out.
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(MIDI_Module::PRMC.Count(), 0u);
    EXPECT_TRUE(world->packets().empty());
}

} // namespace
