// Single programs renamed, initialised and written from the dialogs and the
// program menus reach the instrument's slots.
#include "EndToEndTest.h"
#include "model/Declaration_Module.h"
#include "model/DefaultProgram.h"
#include "model/PageInFront.h"
#include "model/UndoClass.h"
#include "transfer/ProgramMenus.h"
#include "transfer/RenameDialog.h"
#include "transfer/WriteDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

using ProgramDialogRoad = EndToEndTest;

// A rename from the dialog writes the renamed slot to the instrument, and undo writes the earlier
// image back.
TEST_F(ProgramDialogRoad, SlotRenameAndItsUndoEachReachTheInstrument)
{
    startEditor();
    const Bytes before = editorSlot(3, 57);
    ASSERT_FALSE(before.empty());
    RenameDialog& dialog = renwin();
    // Loads the dialog with the editor's program at bank 3, slot 57 and its address; the typed
    // name then replaces the field's text.
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    dialog.EText().setText(QStringLiteral("Cold Pad"));

    dialog.PushButton2().click();

    // The expected slot is the earlier image with only the name changed.
    TZ_program renamed;
    renamed.SetData(before);
    renamed.SetNameA("Cold Pad");
    EXPECT_TRUE(waitFor([&] { return instrument().program(3, 57) == renamed.GetData(); }));

    // With the banks page in front, undo restores the slot's earlier image in the instrument and
    // in the editor's copy.
    DI1_FunctionsModule::Display_Type = DI1_FunctionsModule::kBanksPage;
    DI1_Module::UnDo_Function();
    EXPECT_TRUE(waitFor([&] { return instrument().program(3, 57) == before; }));
    EXPECT_EQ(editorSlot(3, 57), before);
}

TEST_F(ProgramDialogRoad, InitialisingASlotLeavesTheDefaultProgramThere)
{
    startEditor();
    // Initialises bank 0, slot 12 from the program list menu; both sides must end with the default
    // image.
    ModPop::ProgramListMenu(ModPop::kInitializeSlot, 0, 12);
    EXPECT_TRUE(waitFor([this] { return instrument().program(0, 12) == DefaultProgram::image(); }));
    EXPECT_EQ(editorSlot(0, 12), DefaultProgram::image());
}

// The instrument answers nothing, yet the write still sends the editor's held edit buffer under
// its current name.
TEST_F(ProgramDialogRoad, SilentInstrumentStillGetsTheEditBufferTheEditorHolds)
{
    startEditor();
    const Bytes held = editorEditBuffer();
    instrument().setSilent(true);
    WriteDialog& dialog = writesnd();
    QApplication::setActiveWindow(&dialog);
    // The target is the editor's current bank and slot, read before the click.
    const std::int64_t bank = Program_Module::Cur_SBn;
    const std::int64_t slot = Program_Module::Cur_SPr;
    const std::string name = Declaration_Module::EVL_EDIT.Name();

    dialog.oks().click();

    // The expected slot is the held buffer carrying the edit program's name.
    TZ_program written;
    written.SetData(held);
    written.SetNameA(name);
    EXPECT_TRUE(waitFor(
        [&] { return instrument().program(static_cast<int>(bank), static_cast<int>(slot)) == written.GetData(); }));
}

} // namespace
