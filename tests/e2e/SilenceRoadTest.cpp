// An instrument that does not answer, or answers late.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "controls/TopFrame.h"
#include "editor/EditXWindow.h"
#include "library/core/Library_Class.h"
#include "midi/windows/OnLineClass.h"
#include "model/InstrumentHooks.h"
#include "model/On_line_module.h"
#include "sysex/PendingEditBufferActions.h"
#include "sysex/RUD_MIDI_Module.h"

namespace {

using SilenceRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

// Longer and shorter than the main window's one-second watchdog.
constexpr int kBeyondTheWatchdogMs = 1500;
// Short enough that an answer delayed by it arrives before the watchdog fires.
constexpr int kWithinTheWatchdogMs = 600;

TEST_F(SilenceRoad, SilentInstrumentLeavesTheEditorOfflineAndItsEditBufferAsItWas)
{
    startEditor();
    instrument().setSilent(true);
    const Bytes before = editorEditBuffer();

    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kEditBufferRequest, 0, 0);
    if (!overJack())
        passTime(kBeyondTheWatchdogMs);
    const std::vector<Bytes> sent = receivedBeforeMarker();

    // A silent instrument gets exactly one short edit-buffer request and no repeat. The editor
    // goes offline and keeps its buffer unchanged.
    EXPECT_EQ(sent, std::vector<Bytes> { InstrumentMessages::shortRequest(InstrumentProtocol::kEditBufferRequest) })
        << describe(sent);
    EXPECT_FALSE(On_line_module::ON_LINE);
    EXPECT_EQ(editorEditBuffer(), before);
}

// The copies on the program library's clipboard, which start-up created.
std::vector<Bytes> clipboardCopies()
{
    // ADD_FAILURE records the failure without ending the test, and the empty result still lets the
    // caller's comparisons run.
    if (!NewLibrary_Module::PLIB) {
        ADD_FAILURE() << "start-up created no program library";
        return {};
    }
    std::vector<Bytes> copies;
    for (const TZ_program& program : NewLibrary_Module::PLIB->COPY)
        copies.push_back(program.GetData());
    return copies;
}

// The prompt text expected when the watchdog gives up waiting.
const QString kCheckConnection = QString::fromLatin1(InstrumentHooks::kCheckConnection);

TEST_F(SilenceRoad, CopyWaitingForASilentInstrumentSaysCheckConnectionAfterASecondAndAddsNothing)
{
    startEditor();
    instrument().setSilent(true);
    const Bytes before = editorEditBuffer();
    prompts->expectMessage(kCheckConnection);

    RUD_MIDI_Module::req_DUMP_toCOPY();
    if (!overJack()) {
        // One millisecond short of the watchdog, the prompt must not have been shown yet.
        passTime(PendingEditBufferActions::kWatchdogMs - 1);
        EXPECT_FALSE(prompts->allShown()) << "not before the second is up";
    }
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));

    EXPECT_FALSE(On_line_module::ON_LINE);
    EXPECT_EQ(editorEditBuffer(), before);
    EXPECT_TRUE(clipboardCopies().empty());
    OnLineClass& label = *EditX().DSPL().STAT_OnLine();
    // grab() forces a paint, so shownText reflects what is drawn rather than a pending update.
    label.grab(); // painted now, as the screen shows it
    EXPECT_EQ(label.shownText(), QString::fromLatin1(OnLineClass::kOffLineText));
}

TEST_F(SilenceRoad, AnswerLaterThanTheWatchdogBecomesTheEditBufferAndRunsNoAction)
{
    startEditor();
    instrumentTakesProgramSilently(2, 22);
    // With the answer delayed past the watchdog, the prompt comes first. The late dump still
    // replaces the edit buffer and brings the editor online, but the copy that was waiting for it
    // is not made.
    instrument().setAnswerDelay(kBeyondTheWatchdogMs);
    const Bytes theirs = instrument().editBuffer();
    prompts->expectMessage(kCheckConnection);

    RUD_MIDI_Module::req_DUMP_toCOPY();
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));
    EXPECT_NE(editorEditBuffer(), theirs) << "the watchdog spoke first";
    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));

    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_TRUE(clipboardCopies().empty());
}

TEST_F(SilenceRoad, AnswerEarlierThanTheWatchdogCompletesTheAction)
{
    startEditor();
    instrumentTakesProgramSilently(2, 22);
    // Within the watchdog the same request completes its copy, and the clipboard ends up holding
    // exactly the instrument's edit buffer.
    instrument().setAnswerDelay(kWithinTheWatchdogMs);
    const Bytes theirs = instrument().editBuffer();

    RUD_MIDI_Module::req_DUMP_toCOPY();
    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
    if (!overJack())
        passTime(PendingEditBufferActions::kWatchdogMs); // and no prompt comes

    EXPECT_TRUE(On_line_module::ON_LINE);
    EXPECT_EQ(clipboardCopies(), std::vector<Bytes> { theirs });
}

} // namespace
