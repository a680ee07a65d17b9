// Step edits on the real parameter-change service: what each sending member
// stores and sends, what the page is told to redraw and in which order, and
// what received step data does.
#include "StepEditFixture.h"

#include "midi/MidiService.h"
#include "midi/SysexFilter.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditBufferWaits.h"
#include "model/TZ_program.h"
#include "model/UndoClass.h"

#include <algorithm>
#include <functional>
#include <memory>

using Declaration_Module::EVL_EDIT;

namespace {

using StepEdits = StepEditTest;
using Lines = std::vector<std::string>;

// These indices match the fixture's: one byte per step in each block.
constexpr std::size_t kLength = 95;
constexpr std::size_t kNote = 128;
constexpr std::size_t kVelocity = 192;
constexpr std::size_t kSlew = 256;

// The lines one step of a note leaves on the page.
Lines stepLines(std::int64_t step, std::int64_t velocity, std::int64_t slew, std::int64_t tie)
{
    const std::string s = std::to_string(step);
    return { "grid PAINT_NOTE " + s + " 1", "lane Set_Value " + s + " " + std::to_string(velocity) + " 0 0",
        "slews Set_SlewValue " + s + " " + std::to_string(slew) + " 0 0",
        "ties Set_TieValue " + s + " " + std::to_string(tie) + " 0 0" };
}

const Lines kRowRefresh = { "lane reDraw", "slews reDraw", "ties reDraw" };

Lines joined(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Splits the number and the value into 7-bit halves as they arrive from channel 4; for example 402
// = 3 * 128 + 18 gives 03 12.
std::vector<std::uint8_t> nrpnFromInstrument(std::int64_t number, std::int64_t value)
{
    const auto b = [](std::int64_t v) { return static_cast<std::uint8_t>(v & 0x7F); };
    constexpr std::uint8_t s = 0xB3;
    return { s, 99, b(number >> 7), s, 98, b(number), s, 6, b(value >> 7), s, 38, b(value) };
}

} // namespace

TEST_F(StepEdits, EachSendingMemberStoresAndSendsTheWholeStepByteOnce)
{
    struct Case {
        const char* what;
        std::size_t index;
        std::uint8_t before;
        std::function<void()> edit;
        std::uint8_t after;
        const char* sent;
        bool redrawn; // the step starts a note of its own, or is a slew
    };
    // Each NRPN number is the byte index plus 128, and the value is the whole byte split into
    // 7-bit halves: byte 204 gives 332 = 02 4C, and 0xB7 gives 01 37. Creating on an empty step
    // stores 0xE4, the active flag with velocity 100.
    const std::vector<Case> cases = {
        { "create on an inactive step with a velocity", 204, 0x37, [] { EVL_EDIT.Note_Create(12); }, 0xB7,
            "B3 63 02 B3 62 4C B3 06 01 B3 26 37", true },
        { "create on an empty step", 204, 0x00, [] { EVL_EDIT.Note_Create(12); }, 228,
            "B3 63 02 B3 62 4C B3 06 01 B3 26 64", true },
        { "delete on an active step", 225, 0xC6, [] { EVL_EDIT.Note_Delete(33); }, 0x80,
            "B3 63 02 B3 62 61 B3 06 01 B3 26 00", true },
        { "delete on an inactive step", 225, 0x09, [] { EVL_EDIT.Note_Delete(33); }, 0x00,
            "B3 63 02 B3 62 61 B3 06 00 B3 26 00", true },
        { "note of a tied step", 145, 0xB2, [] { EVL_EDIT.Change_and_Send_Seq_Note(17, 67); }, 0xC3,
            "B3 63 02 B3 62 11 B3 06 01 B3 26 43", false },
        { "active flag off", 230, 0xD7, [] { EVL_EDIT.Change_and_Send_Seq_VHB(38, 0); }, 0x57,
            "B3 63 02 B3 62 66 B3 06 00 B3 26 57", true },
        { "velocity of an active step", 230, 0xD7, [] { EVL_EDIT.Change_and_Send_Seq_Vel(38, 20); }, 0x94,
            "B3 63 02 B3 62 66 B3 06 01 B3 26 14", true },
        { "velocity lane's send", 197, 0x80, [] { EVL_EDIT.Send_Sequencer_Velocity(5, 64); }, 0xC0,
            "B3 63 02 B3 62 45 B3 06 01 B3 26 40", true },
        { "slew on", 274, 0x00, [] { EVL_EDIT.Change_and_Send_Seq_Slew(18, 1); }, 0x01,
            "B3 63 03 B3 62 12 B3 06 00 B3 26 01", true },
        { "slew as the row set it", 319, 0x01, [] { EVL_EDIT.Send_Sequencer_Slew(63); }, 0x01,
            "B3 63 03 B3 62 3F B3 06 00 B3 26 01", true },
        { "note as the grid set it", 130, 0xA4, [] { EVL_EDIT.Send_Sequencer_Note(2); }, 0xA4,
            "B3 63 02 B3 62 02 B3 06 01 B3 26 24", false },
        { "tie on", 148, 0x30, [] { EVL_EDIT.Change_and_Send_Seq_Tie(20, 1); }, 0xB0,
            "B3 63 02 B3 62 14 B3 06 01 B3 26 30", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptySequence(63);
        at(c.index) = c.before;
        clear();

        c.edit();

        EXPECT_EQ(at(c.index), c.after);
        EXPECT_EQ(sentText(), c.sent) << "one NRPN and nothing else";
        // Each case checks whether the first page line comes before or after the first packet.
        const auto firstSend
            = std::find_if(log.begin(), log.end(), [](const auto& l) { return l.rfind("sent", 0) == 0; });
        const auto firstPaint
            = std::find_if(log.begin(), log.end(), [](const auto& l) { return l.rfind("sent", 0) != 0; });
        if (c.redrawn) {
            EXPECT_LT(firstPaint, firstSend) << "the step is redrawn before it is sent";
        } else {
            EXPECT_LT(firstSend, firstPaint) << "a tied step is drawn with its root only";
        }
    }
}

TEST_F(StepEdits, ALengthChangeMarksTheStepsShowsTheLengthSendsIt_AndAsksForTheEditBufferAgain)
{
    emptySequence(63);
    for (std::size_t s = 0; s < 64; ++s)
        at(kVelocity + s) = static_cast<std::uint8_t>(s % 3 == 0 ? 0x80 | 50 : 0x80);
    int requests = 0;
    EditBufferRequestTimer::start = [&] {
        log.push_back("request timer");
        ++requests;
    };
    clear();

    EVL_EDIT.Change_and_Send_Seq_Length(23);
    // The hook captures locals, so it is cleared before they go out of scope.
    EditBufferRequestTimer::start = nullptr;

    EXPECT_EQ(at(kLength), 23);
    for (std::int64_t s = 0; s < 64; ++s) {
        EXPECT_EQ(EVL_EDIT.get_Velocity_HB(s), s <= 23 ? 1 : 0) << s;
        EXPECT_EQ(EVL_EDIT.get_Value_Vel(s), s % 3 == 0 ? 50 : 0) << s;
    }
    // The value 23 goes out as 0x17; the number 01 2A (170) does not follow the index-plus-128
    // rule of the step bytes.
    EXPECT_EQ(log,
        (Lines { "group Par_SetValue_SeqLen 95 23 0", "ruler upDateLen", "lane upDateLen", "velocities upDateLen",
            "slews upDateLen", "ties upDateLen", "sent B3 63 01", "sent B3 62 2A", "sent B3 06 00", "sent B3 26 17",
            "request timer" }));
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

TEST_F(StepEdits, AByteChangeRedrawsExactlyTheNoteItBelongsTo)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> change;
        Lines expected;
    };
    const std::vector<Case> cases = {
        { "note byte of a tied step", [] { tie(22, 22); }, [] { EVL_EDIT.SetParamChange(150, 0x80 | 61); }, {} },
        { "velocity byte of a tied step", [] { tie(22, 22); }, [] { EVL_EDIT.SetParamChange(214, 90); }, {} },
        { "one-step note before an untied step",
            [] {
                at(kNote + 47) = 60;
                at(kSlew + 47) = 1;
            },
            [] { EVL_EDIT.SetParamChange(kVelocity + 47, 0x80 | 77); },
            joined({ stepLines(47, 77, 1, 0), kRowRefresh }) },
        { "chain running to the last step",
            [] {
                // Steps 59..63 are tied to root 58, so the redraw runs from 58 up to step 63 and
                // stops there.
                tie(59, 63);
                at(kVelocity + 58) = 40;
            },
            [] { EVL_EDIT.SetParamChange(kNote + 58, 70); },
            joined({ stepLines(58, 40, 0, 0), stepLines(59, 0, 0, 1), stepLines(60, 0, 0, 1), stepLines(61, 0, 0, 1),
                stepLines(62, 0, 0, 1), stepLines(63, 0, 0, 1), kRowRefresh }) },
        { "a chain tied back through step 0 walks from step 0", [] { tie(0, 1); }, [] { EVL_EDIT.Update_Seq_Step(-1); },
            joined({ stepLines(0, 0, 0, 1), stepLines(1, 0, 0, 1), kRowRefresh }) },
        { "slew byte", [] {}, [] { EVL_EDIT.SetParamChange(kSlew + 5, 1); }, { "slews Set_SlewValue 5 1 0 1" } },
        { "slew stored above 1", [] { at(kSlew + 5) = 2; }, [] { EVL_EDIT.Update_Seq_Slew(5); },
            { "slews Set_SlewValue 5 2 0 1" } },
        { "untying step 13 of 10..14 redraws 13..14, then 10..12 from the root", [] { tie(11, 14); },
            [] { EVL_EDIT.Change_and_Send_Seq_Tie(13, 0); },
            joined({ stepLines(13, 0, 0, 0), stepLines(14, 0, 0, 1), kRowRefresh,
                { "sent B3 63 02", "sent B3 62 0D", "sent B3 06 00", "sent B3 26 00" }, stepLines(10, 0, 0, 0),
                stepLines(11, 0, 0, 1), stepLines(12, 0, 0, 1), kRowRefresh }) },
        { "steps outside 0..63 draw nothing", [] {},
            [] {
                // Indices -2 and 64 lie outside 0..63, and the slew also gets -1.
                for (const std::int64_t s : { -2, 64 }) {
                    EVL_EDIT.Update_Seq_Step(s);
                    EVL_EDIT.Update_Seq_Slew(s);
                }
                EVL_EDIT.Update_Seq_Slew(-1);
            },
            {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emptySequence(63);
        c.arrange();
        clear();
        c.change();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(StepEdits, TheLengthAndTheWholeProgramRedrawInTheirOrder)
{
    emptySequence(30);
    clear();
    EVL_EDIT.Display_SeqLength();
    const Lines lengthLines = { "group Par_SetValue_SeqLen 95 30 0", "ruler upDateLen", "lane upDateLen",
        "velocities upDateLen", "slews upDateLen", "ties upDateLen" };
    EXPECT_EQ(page.lines, lengthLines);

    clear();
    // Update_Sequencer redraws the length lines first, then the scroller, lanes and rows, then
    // paints all 64 steps, and sends nothing.
    EVL_EDIT.Update_Sequencer();
    Lines expected = joined({ lengthLines,
        { "scroller SetPosition 30", "lane PaintMe", "slews Set_AllSlewValues 0", "ties Set_AllTieValues 0",
            "velocities PaintMe" } });
    for (int s = 0; s < 64; ++s)
        expected.push_back("grid PAINT_NOTE " + std::to_string(s) + " 1");
    EXPECT_EQ(page.lines, expected);
    EXPECT_EQ(sentText(), "");
}

TEST_F(StepEdits, ReceivedStepDataIsStoredClampedAndShownButNotSentBack)
{
    emptySequence(63);
    clear();
    // 402 - 128 = 274, the slew of step 18. 300 - 128 = 172, the note byte of step 44, where 400
    // is clamped to 255, whose 0x80 bit ties the step.
    MIDI_Module::SysexFilter(nrpnFromInstrument(402, 1));
    MIDI_Module::SysexFilter(nrpnFromInstrument(300, 400));
    // Received data is applied only when the parameter timer fires.
    MidiService::instance().fire(MidiService::instance().PArMIDITimer);

    EXPECT_EQ(at(274), 1);
    EXPECT_EQ(at(172), 255) << "clamped to the step byte's range";
    EXPECT_EQ(page.linesStartingWith("slews Set_SlewValue"), (Lines { "slews Set_SlewValue 18 1 0 1" }));
    EXPECT_EQ(page.linesStartingWith("grid"), Lines {}) << "step 44 is tied now: its root draws it";
    EXPECT_EQ(sentText(), "");
    EXPECT_TRUE(DI1_Module::UNDO_SEQ.Records.empty());
}

TEST_F(StepEdits, WhileReceivedDataIsAppliedAnEditIsStoredAndDrawnButNotSent)
{
    emptySequence(63);
    clear();
    {
        // While the guard lives, both edits are stored and drawn, and neither is sent.
        Declarations::ReceivedDataGuard applying;
        EVL_EDIT.Change_and_Send_Seq_Vel(9, 99);
        EVL_EDIT.Change_and_Send_Seq_Length(12);
    }
    EXPECT_EQ(at(kVelocity + 9), 0x80 | 99);
    EXPECT_EQ(at(kLength), 12);
    EXPECT_FALSE(page.linesStartingWith("grid PAINT_NOTE 9").empty());
    EXPECT_FALSE(page.linesStartingWith("group").empty());
    EXPECT_EQ(sentText(), "");
}

TEST_F(StepEdits, WithoutAPageTheRefreshDoesNothing)
{
    emptySequence(63);
    auto owner = std::make_unique<QObject>();
    surface.attachSequencerPage(owner.get(), &page);
    // Deleting the owner leaves the surface with a page that refreshes no longer reach.
    owner.reset();
    clear();
    EVL_EDIT.Update_Sequencer();
    EVL_EDIT.Change_and_Send_Seq_Slew(3, 1);
    EXPECT_TRUE(page.lines.empty()) << "a deleted page is not reached";
    EXPECT_EQ(at(kSlew + 3), 1);

    // With no surface link, refreshes and edits must not throw; the link is put back afterward.
    EditorSurfaceLink* ours = EditorSurfaceLink::slot.install(nullptr);
    EXPECT_NO_THROW(EVL_EDIT.Update_Sequencer());
    EXPECT_NO_THROW(EVL_EDIT.Change_and_Send_Seq_Tie(4, 1));
    EditorSurfaceLink::slot.install(ours);
    EXPECT_TRUE(page.lines.empty());
}
