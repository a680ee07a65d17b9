// The program library's clipboard and records against the instrument: the
// edit buffer copied in, a record sent back, a drop written into slots.
#include "EndToEndTest.h"
#include "InstrumentMessages.h"
#include "library/BankCommands.h"
#include "library/ProgSearch.h"
#include "library/VIMSearchCombo.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/InstrumentHooks.h"
#include "shell/TestSeams.h"
#include "sysex/PendingEditBufferActions.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/WinPrgSend_supportModule.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

using LibraryRoad = EndToEndTest;

// Dereferences the library held in NewLibrary_Module::PLIB, so every test in this file works on
// one shared object; it must already be set when called.
Library_Class& library()
{
    return *NewLibrary_Module::PLIB;
}

TEST_F(LibraryRoad, TheCopiedEditBufferGoesToTheLibraryAndBackByteForByte)
{
    startEditor();
    instrumentTakesProgramSilently(3, 40);
    const Bytes theirs = instrument().editBuffer();

    // The copy waits for the instrument's answer rather than being filled at once, so the wait
    // checks both the count and the bytes.
    library().copy_Add_EditProgram();
    ASSERT_TRUE(waitFor([&] { return library().COPY_COUNT() == 1 && library().COPY[0].GetData() == theirs; }));
    // A knob turned afterwards reaches the edit buffer, not the copy.
    const std::uint8_t value = theirs[27] == 99 ? 98 : 99;
    instrument().turnKnob(62, value);
    EXPECT_TRUE(waitFor([&] { return editorEditBuffer()[27] == value; }));
    // The clipboard keeps the bytes taken before the knob turn instead of following the edit
    // buffer.
    EXPECT_EQ(library().COPY[0].GetData(), theirs);

    TZ_program::Image record = library().COPY[0].GetData();
    library().AddItem(record, 20);
    // The instrument is moved to another program first, so the check below passes only if the send
    // really replaces its edit buffer.
    instrumentTakesProgramSilently(5, 5);
    // The record just added sits last in category 20, at index size minus one.
    library().SEND_Item(library().getCatSize(20) - 1, 20);
    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == record; }));
    EXPECT_EQ(editorEditBuffer(), record);
}

TEST_F(LibraryRoad, AConfirmedDropLandsInTheInstrumentsSlots)
{
    startEditor();
    std::vector<Bytes> images;
    library().drag_Clear();
    for (int i = 0; i < 3; ++i) {
        TZ_program program;
        program.Data = instrument().program(8, i);
        program.SetNameA("DROPPED " + std::to_string(i));
        images.push_back(*program.Data);
        library().drag_Add_Program(program, false);
    }
    // The drop asks for confirmation and the script answers yes.
    prompts->expectYesNo(true);

    // The three records go into consecutive slots from 97, so record 1 lands in 98 and record 0 in
    // 97.
    library().drag_ToBankProgram("Obj_Library", 1, 97);

    EXPECT_TRUE(waitFor([&] { return instrument().program(1, 98) == images[1]; }));
    EXPECT_EQ(instrument().program(1, 97), images[0]);
    EXPECT_EQ(editorSlot(1, 98), images[1]);
    // A finished drop leaves the drag list empty.
    EXPECT_EQ(library().DRAG_COUNT(), 0);
}

TEST_F(LibraryRoad, ASilentInstrumentLeavesTheClipboardAsItWas)
{
    startEditor();
    TZ_program kept;
    kept.Data = instrument().program(0, 0);
    library().copy_Add_OneProgram(kept, true);
    instrument().setSilent(true);
    prompts->expectMessage(QString::fromLatin1(InstrumentHooks::kCheckConnection));

    library().copy_Add_EditProgram();
    // Away from JACK the time is advanced past the pending-action watchdog so that it fires and
    // shows the expected message.
    if (!overJack())
        passTime(PendingEditBufferActions::kWatchdogMs + 100);
    EXPECT_TRUE(waitFor([&] { return prompts->allShown(); }));

    ASSERT_EQ(library().COPY_COUNT(), 1);
    EXPECT_EQ(library().COPY[0].GetData(), *kept.Data);
}

TEST_F(LibraryRoad, ASearchHitSelectsTheProgramOnTheInstrumentAndTakesItsAnswer)
{
    startEditor();
    // The editor's slot 6/11 is given a different image and a name; the hit must still fetch the
    // instrument's own program.
    auto& slot = Declaration_Module::QVM_PROG[6][11];
    slot = std::make_shared<TZ_program>();
    slot->Data = instrument().program(0, 0);
    slot->SetNameA("SEARCH ROAD");
    const Bytes theirs = instrument().program(6, 11);
    ProgSearch& window = PROG_SEARCH();
    window.show();
    instrument().clearReceived();

    // Lowercase text still finds the slot named in capitals.
    window.SearchBox_prg().setEditText("search road");

    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs && editorSlot(6, 11) == theirs; }));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    // Control change 0x20 with 6 selects bank 6, program change 0x0B picks slot 11, and then the
    // dump is requested, in that order.
    const std::vector<Bytes> expected
        = { { 0xB0, 0x20, 0x06 }, { 0xC0, 0x0B }, InstrumentMessages::programRequest(6, 11) };
    EXPECT_EQ(sent, expected) << describe(sent);
    EXPECT_TRUE(window.isVisible());
    window.close();
}

TEST_F(LibraryRoad, InitialisedSlotsLandInTheInstrumentAfterOk)
{
    startEditor();
    // A short spool period keeps the queued sends quick.
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    TZ_program initial;
    initial.INITIALIZE();
    const Bytes image = initial.GetData();
    bool closed = false;
    // The previous runner is saved here and restored right after the call.
    const auto previous = TestSeams::modalRun.current();
    // Shows the dialog, presses OK and waits up to 60000 for it to close.
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        static_cast<WinPrgSend&>(dialog).PushOK().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, 60000);
    };

    // The slots are given out of order, and each one is checked below.
    NewLibrary_Module::EXE_Initialize_Programs_In_Bank(2, "Initialize", "U-3 51 ... in the Bank?", { 50, 8, 77 });
    TestSeams::modalRun = previous;

    EXPECT_TRUE(closed);
    for (const int slot : { 50, 8, 77 }) {
        EXPECT_TRUE(waitFor([&] { return instrument().program(2, slot) == image; }, 60000)) << slot;
        EXPECT_EQ(editorSlot(2, slot), image) << slot;
    }
}

TEST_F(LibraryRoad, APasteWritesTheBankItsQuestionNamesAndACancelStoresNothing)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    // Bank 0 is made current so the check below can confirm that its slot 10 is left alone.
    Program_Module::Cur_SBn = 0;
    std::vector<Bytes> images;
    for (int k = 0; k < 2; ++k) {
        TZ_program program;
        program.Data = instrument().program(9, k);
        program.SetNameA("PASTE ROAD " + std::to_string(k));
        images.push_back(*program.Data);
        library().copy_Add_OneProgram(program, k == 0);
    }
    const Bytes userOneBefore = editorSlot(0, 10);
    const Bytes bankFourBefore = editorSlot(4, 12);
    bool cancel = true;
    QString question;
    const auto previous = TestSeams::modalRun.current();
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        auto& window = static_cast<WinPrgSend&>(dialog);
        question = window.Label_B().text();
        (cancel ? window.PushCAN() : window.PushOK()).click();
        waitFor([&] { return !dialog.isVisible(); }, 60000);
    };

    library().copy_PasteToBank(4, 10);
    // Bank 4 and slot 10 appear one-based as U-5 11, and two programs end at U-5 12.
    EXPECT_EQ(question, "U-5 11  . . . U-5 12 in the Bank?");
    EXPECT_NE(editorSlot(4, 10), images[0]) << "a cancel stores nothing";

    // The same paste is repeated, this time answered with OK.
    cancel = false;
    library().copy_PasteToBank(4, 10);
    TestSeams::modalRun = previous;
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(
            waitFor([&] { return instrument().program(4, 10 + k) == images[static_cast<std::size_t>(k)]; }, 60000))
            << k;
        EXPECT_EQ(editorSlot(4, 10 + k), images[static_cast<std::size_t>(k)]) << k;
    }
    // Slot 10 of the current bank and the slot just past the pasted range both keep their old
    // bytes.
    EXPECT_EQ(editorSlot(0, 10), userOneBefore);
    EXPECT_EQ(editorSlot(4, 12), bankFourBefore);
}

} // namespace
