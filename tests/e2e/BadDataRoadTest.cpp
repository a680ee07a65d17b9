// Damaged and foreign data from the instrument's side of the cable changes
// nothing and raises nothing; the next good dump is taken as always, in one
// packet or in many.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "model/Declaration_Module.h"
#include "model/On_line_module.h"
#include "sysex/RUD_MIDI_Module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

using Damage = SimulatedInstrument::Damage;

struct BadDump {
    Damage damage;
    bool programDump;
    // A whole message with the instrument's header and the edit-buffer
    // command is an answer whatever its length: the router marks the
    // instrument on-line before the dump's length is looked at.
    bool marksOnline;
    const char* name;
};

void PrintTo(const BadDump& dump, std::ostream* out)
{
    *out << dump.name;
}

const BadDump kBadDumps[] = {
    { Damage::Length, false, true, "EditBufferOfAWrongLength" },
    { Damage::Cut, false, false, "EditBufferCutOffBeforeItsEnd" },
    { Damage::Maker, false, false, "EditBufferFromAnotherMaker" },
    { Damage::Length, true, false, "ProgramOfAWrongLength" },
    { Damage::Cut, true, false, "ProgramCutOffBeforeItsEnd" },
    { Damage::Maker, true, false, "ProgramFromAnotherMaker" },
    { Damage::Bank, true, false, "ProgramForBank10" },
};

// The slot asked for, and the slot a dump for bank 10 names.
constexpr int kBank = 3;
constexpr int kProgram = 4;
constexpr int kBeyondLastBank = 10;

class BadData : public EndToEndTest, public ::testing::WithParamInterface<BadDump> { };

TEST_P(BadData, ChangesNothingRaisesNothingAndTheNextGoodDumpIsTaken)
{
    const BadDump& bad = GetParam();
    startEditor();
    // The instrument holds a program the editor does not show, so that a dump
    // taken by mistake would show.
    instrumentTakesProgramSilently(2, 22);
    const Bytes edit = editorEditBuffer();
    ASSERT_NE(edit, instrument().editBuffer());
    const std::int64_t bank = Program_Module::Cur_SBn;
    const std::int64_t program = Program_Module::Cur_SPr;
    const Bytes slot = editorSlot(kBank, kProgram);
    const Bytes slotOfBank10 = editorSlot(kBeyondLastBank, kProgram);
    ASSERT_NE(slot, instrument().program(kBank, kProgram)) << "a dump taken by mistake would show";
    ASSERT_FALSE(On_line_module::ON_LINE);

    ::testing::internal::CaptureStderr();
    instrument().damageNextDump(bad.damage);
    if (bad.programDump) {
        RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, kBank, kProgram);
        // Answered before the knob below is turned.
        const Bytes request = InstrumentMessages::programRequest(kBank, kProgram);
        waitFor([&] {
            const std::vector<Bytes> received = instrument().received();
            return std::find(received.begin(), received.end(), request) != received.end();
        });
    } else {
        instrument().sendEditBufferDump();
    }
    // A knob turned after the dump: once it shows, the dump was handled.
    const std::int64_t value = edit[27] == 99 ? 98 : 99;
    instrument().turnKnob(62, value);
    const bool fenced = waitFor([&] { return editorEditBuffer()[27] == value; });
    const std::string errors = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(fenced) << "the knob turned after the bad dump never arrived";

    Bytes expected = edit;
    expected[27] = static_cast<std::uint8_t>(value);
    EXPECT_EQ(editorEditBuffer(), expected);
    EXPECT_EQ(editorSlot(kBank, kProgram), slot);
    EXPECT_EQ(editorSlot(kBeyondLastBank, kProgram), slotOfBank10);
    EXPECT_EQ(On_line_module::ON_LINE, bad.marksOnline);
    EXPECT_EQ(Program_Module::Cur_SBn, bank);
    EXPECT_EQ(Program_Module::Cur_SPr, program);
    EXPECT_EQ(errors.find("failed"), std::string::npos) << errors;

    // The damage was for one dump only.
    if (bad.programDump) {
        const Bytes theirs = instrument().program(kBank, kProgram);
        RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, kBank, kProgram);
        EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
        EXPECT_EQ(editorSlot(kBank, kProgram), theirs);
    } else {
        const Bytes theirs = instrument().editBuffer();
        instrument().sendEditBufferDump();
        EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
        EXPECT_TRUE(On_line_module::ON_LINE);
    }
}

// Over JACK the MIDI library holds back every event that follows a SysEx
// message without F7 until an event ends in F7, so the knob turned after a cut
// dump cannot show first: the cut dumps take the in-process road only, which
// covers the editor's side.
std::vector<BadDump> dumpsOfThisRoad()
{
    std::vector<BadDump> dumps(std::begin(kBadDumps), std::end(kBadDumps));
    if (EndToEndTest::overJack())
        std::erase_if(dumps, [](const BadDump& dump) { return dump.damage == Damage::Cut; });
    return dumps;
}

INSTANTIATE_TEST_SUITE_P(Dumps, BadData, ::testing::ValuesIn(dumpsOfThisRoad()),
    [](const ::testing::TestParamInfo<BadDump>& info) { return std::string(info.param.name); });

using BadDataRoad = EndToEndTest;

TEST_F(BadDataRoad, DumpsInThreeBytePacketsAreTakenLikeDumpsInOnePacket)
{
    startEditor();
    for (const std::size_t split : { std::size_t { 3 }, std::size_t { 0 } }) {
        SCOPED_TRACE(split == 0 ? "one packet" : "three-byte packets");
        instrument().setSplit(split);
        const int program = split == 0 ? 20 : 21;
        const Bytes slot = instrument().program(4, program);
        RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, 4, program);
        EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == slot; }));
        EXPECT_EQ(editorSlot(4, program), slot);

        const Bytes theirs = instrument().editBuffer();
        On_line_module::ON_LINE = false;
        instrument().sendEditBufferDump();
        EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
        EXPECT_TRUE(On_line_module::ON_LINE);
    }
}

} // namespace
