// Whole programs both ways: a write lands in the instrument's slot, a
// requested slot lands in the edit buffer and the bank store, and the
// instrument's own program change loads the editor's stored copy.
#include "EndToEndTest.h"
#include "InstrumentContents.h"
#include "InstrumentMessages.h"
#include "controls/OLEDClass.h"
#include "controls/TopFrame.h"
#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "library/BankLista_cont.h"
#include "library/PRBK_cont.h"
#include "library/ProgramSelection.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/PageInFront.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/ZZZZZ.h"
#include "transfer/WriteDialog.h"
#include "widgets/DialogCategory.h"
#include "widgets/ZubBut.h"
#include "widgets/Zub_ProgListCont.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Adds a helper for tests that drive the write dialog.
class ProgramRoad : public EndToEndTest {
protected:
    // The write dialog, shown and active as the user meets it.
    static WriteDialog& openWriteDialog()
    {
        WriteDialog& dialog = writesnd();
        QApplication::setActiveWindow(&dialog);
        return dialog;
    }
};

TEST_F(ProgramRoad, ProgramWriteLandsInTheInstrumentsSlotAndTheEditorsCopy)
{
    startEditor();
    TZ_program& edit = Declaration_Module::EVL_EDIT;
    // The new name and byte 27 make the image differ from slot 1, 14, which the assertion then
    // confirms.
    edit.SetNameA("WRITE ROAD");
    edit.image()[27] = 77;
    const Bytes image = edit.GetData();
    ASSERT_NE(instrument().program(1, 14), image);

    ZZZZZ::Send_Write_Program(edit, 1, 14, false); // U-2, program 15

    EXPECT_TRUE(waitFor([&] { return instrument().program(1, 14) == image; }));
    EXPECT_EQ(editorSlot(1, 14), image);
    // The write goes out as exactly one program dump addressed to bank 1, slot 14.
    const std::vector<Bytes> sent = receivedBeforeMarker();
    ASSERT_EQ(sent.size(), 1u) << describe(sent);
    EXPECT_EQ(sent[0], InstrumentMessages::programDump(1, 14, image));
    // The neighbouring slots and the same slot number in bank 0 keep their original contents, so
    // only the addressed slot was written.
    for (const auto& [bank, program] : { std::pair { 1, 13 }, std::pair { 1, 15 }, std::pair { 0, 14 } })
        EXPECT_EQ(instrument().program(bank, program), InstrumentContents::slotImage(bank, program));
}

TEST_F(ProgramRoad, WriteDialogStoresTheEditBufferIntoTheChosenSlot)
{
    startEditor();
    // The instrument's edit buffer now holds its program 4, 40 without the editor being told.
    instrumentTakesProgramSilently(4, 40);
    WriteDialog& dialog = openWriteDialog();
    // The dialog's request brings the instrument's edit buffer.
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == instrument().editBuffer(); }));
    // Bank button 1 and row 14 pick the target slot 1, 14.
    dialog.ZubB(1).Changed();
    dialog.BankCombo().selectRow(14);
    dialog.sper().setText(QStringLiteral("THROUGH THE DIALOG"));

    dialog.oks().click();

    // The instrument's program under the typed name, in the category the
    // dialog showed.
    TZ_program written;
    // The expected image starts from the instrument's program 4, 40, since the dialog brought that
    // into the edit buffer. It then takes the typed name and the dialog's category.
    written.SetData(instrument().program(4, 40));
    written.SetNameA("THROUGH THE DIALOG");
    written.SetCat(DialogCategories::writesnd.categX);
    const Bytes expected = written.GetData();
    EXPECT_TRUE(waitFor([&] { return instrument().program(1, 14) == expected; }));
    EXPECT_EQ(editorSlot(1, 14), expected);
}

#ifndef AS1_E2E_OVER_JACK
// The instrument's ports are pulled in process only.
TEST_F(ProgramRoad, WriteWithoutAnOutputSaysCheckConnection)
{
    startEditor();
    // Both copies are captured so the test can show that nothing changed after the failed write.
    const Bytes previous = editorSlot(1, 14);
    const Bytes theirs = instrument().program(1, 14);
    WriteDialog& dialog = openWriteDialog();
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == instrument().editBuffer(); }));
    dialog.ZubB(1).Changed();
    dialog.BankCombo().selectRow(14);
    // Clears the record so the empty check covers only what the click sends.
    instrument().clearReceived();
    unplugInstrument();
    prompts->expectMessage("Check connection.");

    dialog.oks().click();

    EXPECT_TRUE(prompts->allShown());
    EXPECT_EQ(editorSlot(1, 14), previous);
    EXPECT_EQ(instrument().program(1, 14), theirs);
    EXPECT_TRUE(instrument().received().empty());
    // After the failure, the dialog stays open and visible for another try.
    EXPECT_TRUE(writeDialogExists());
    EXPECT_TRUE(dialog.isVisible());
}
#endif

TEST_F(ProgramRoad, RequestedSlotBecomesTheEditBufferAndTheEditorsCopy)
{
    startEditor();
    // Each pair is independent: the last bank, a middle one and bank 0. SCOPED_TRACE labels
    // failures with the pair.
    for (const auto& [bank, program] : { std::pair { 9, 98 }, std::pair { 2, 7 }, std::pair { 0, 1 } }) {
        SCOPED_TRACE(std::to_string(bank) + " " + std::to_string(program));
        const Bytes theirs = instrument().program(bank, program);
        // The instrument's answer replaces the editor's edit buffer and its copy of the slot, and
        // makes that slot current.
        RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, bank, program);
        EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
        EXPECT_EQ(editorSlot(bank, program), theirs);
        EXPECT_EQ(Program_Module::Cur_SBn, bank);
        EXPECT_EQ(Program_Module::Cur_SPr, program);
    }
}

TEST_F(ProgramRoad, InstrumentsProgramChangeLoadsTheStoredCopyAndSendsNothing)
{
    startEditor();
    // The editor holds a copy of F-2 program 8 (its bank copies give it one
    // at start-up; else it asks), and shows another program.
    if (editorSlot(6, 7).empty()) {
        RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, 6, 7);
        ASSERT_TRUE(waitFor([&] { return editorSlot(6, 7) == instrument().program(6, 7); }));
    }
    const Bytes stored = editorSlot(6, 7);
    // Loads another program first, so the edit buffer differs from `stored` before the program
    // change.
    RUD_MIDI_Module::Dump_Request(RUD_MIDI_Module::kProgramRequest, 0, 3);
    ASSERT_TRUE(waitFor([&] { return editorEditBuffer() == instrument().program(0, 3); }));
    // Clears the record so the check below sees only what the program change causes.
    instrument().clearReceived();

    // The change comes from the instrument itself. The editor then loads its stored copy without
    // asking or echoing anything back.
    instrument().selectProgram(6, 7);

    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == stored; }));
    EXPECT_EQ(instrument().editBuffer(), instrument().program(6, 7));
    EXPECT_EQ(Program_Module::Cur_SBn, 6);
    EXPECT_EQ(Program_Module::Cur_SPr, 7);
    const std::vector<Bytes> sent = receivedBeforeMarker();
    EXPECT_TRUE(sent.empty()) << "nothing requested or echoed:" << describe(sent);
}

TEST_F(ProgramRoad, ChoiceInTheBankListSelectsAndRequestsTheProgram)
{
    startEditor();
    // Channel index 3 puts the expected bank select and program change on status bytes 0xB3 and
    // 0xC3.
    Key_Piano_Module::MIDI_CH = 3;
    DI1_FunctionsModule::OrganizeEdit(DI1_FunctionsModule::kBanksPage);
    auto* page = dynamic_cast<PRBK_cont*>(EditX().PRBK());
    ASSERT_NE(page, nullptr);
    Zub_ProgListCont& factory4 = *page->BankHolder()->PBGrid(8);
    instrument().clearReceived();
    const Bytes theirs = instrument().program(8, 30);

    // Row 30 of F-4, scrolled to the top of its list.
    factory4.setTopIndex(30);
    QTest::mouseClick(&factory4, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));

    EXPECT_EQ(factory4.Row, 30);
    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs && editorSlot(8, 30) == theirs; }));
    // The display shows program numbers from one, so row 30 reads as "P 31".
    EXPECT_EQ(EditX().DSPL().OLED()->CurSndN, QStringLiteral("F-4 P 31"));
    const std::vector<Bytes> sent = receivedBeforeMarker();
    // The expected messages are a bank select LSB of 8, a program change to 30 (0x1E), then the
    // program request for 8, 30.
    const std::vector<Bytes> expected
        = { { 0xB3, 0x20, 0x08 }, { 0xC3, 0x1E }, InstrumentMessages::programRequest(8, 30) };
    EXPECT_EQ(sent, expected) << describe(sent);
}

} // namespace
