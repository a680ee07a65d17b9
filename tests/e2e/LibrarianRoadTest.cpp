// The librarian's lists against the instrument: a bank row chosen, a
// library record auditioned, a paste from the bank list's menu.
#include "EndToEndTest.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "shell/ModPop.h"
#include "shell/TestSeams.h"
#include "transfer/ModalShow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/WinPrgSend_supportModule.h"
#include "widgets/LedCheckClassLb.h"

#include <QDialog>
#include <QPushButton>

namespace {

using LibrarianRoad = EndToEndTest;

// Opens the librarian window through ModPop, fetches it, and calls its Event_Activate before
// handing it back.
P_BANKWindow& openLibrarian()
{
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    P_BANKWindow& window = P_BANK();
    window.Event_Activate();
    return window;
}

TEST_F(LibrarianRoad, ABankRowChoiceEndsWithTheInstrumentsProgramInTheEditor)
{
    startEditor();
    P_BANKWindow& window = openLibrarian();
    // Bank 3 is shown first, so choosing row 21 must load the instrument's program 3/21 into the
    // editor and make Cur_SPr 21.
    Program_Module::Cur_SBn = 3;
    window.DISPLAY_BANK();
    const Bytes theirs = instrument().program(3, 21);

    window.PrgGrid()->setListIndex(21);

    EXPECT_TRUE(waitFor([&] { return editorEditBuffer() == theirs; }));
    EXPECT_EQ(Program_Module::Cur_SPr, 21);
}

TEST_F(LibrarianRoad, ALibraryAuditionLeavesTheRecordInTheInstrumentsEditBuffer)
{
    startEditor();
    // The record starts from the instrument's program 7/4, is renamed, and is stored in library
    // category 6. The comparison uses the record's image, not the slot's.
    TZ_program record;
    record.Data = instrument().program(7, 4);
    record.SetNameA("AUDITION ROAD");
    TZ_program::Image image = *record.Data;
    NewLibrary_Module::PLIB->AddItem(image, 6);
    P_BANKWindow& window = openLibrarian();
    window.LibGrid()->Select_CurCat(6);
    // With AutoLAA on, selecting the first row of category 6 must send that record to the
    // instrument's edit buffer.
    window.AutoLAA()->SetValue(true);

    window.LibGrid()->setListIndex(0);

    EXPECT_TRUE(waitFor([&] { return instrument().editBuffer() == image; }));
    EXPECT_EQ(editorEditBuffer(), image);
}

TEST_F(LibrarianRoad, APasteFromTheBankListLandsInTheInstrumentsSlots)
{
    startEditor();
    // A spool period of 10 sets the pace of the paste's send.
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    P_BANKWindow& window = openLibrarian();
    Program_Module::Cur_SBn = 1;
    window.DISPLAY_BANK();
    ListBox_Prog_Class& list = *window.PrgGrid();
    // Rows 5, 9 and 60 of bank 1 are copied. Their editor images are kept to compare with slots
    // 94, 95 and 96, where the paste at row 94 puts them one after another.
    list.clearSelection();
    for (int row : { 5, 9, 60 })
        list.item(row)->setSelected(true);
    list.EXE_CopyFromBank();
    const std::vector<Bytes> copied { editorSlot(1, 5), editorSlot(1, 9), editorSlot(1, 60) };
    list.setListIndex(94);
    bool closed = false;
    const auto previous = TestSeams::modalRun.current();
    // The send window is shown and its OK clicked, then the test waits up to 60 s for it to hide.
    // The previous seam is put back right after the paste.
    TestSeams::modalRun = [&](QDialog& dialog) {
        dialog.show();
        static_cast<WinPrgSend&>(dialog).PushOK().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, 60000);
    };

    list.EXE_PasteToBank();
    TestSeams::modalRun = previous;

    EXPECT_TRUE(closed);
    // Each pasted slot is checked on the instrument, waiting until it arrives, and in the editor.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(waitFor([&] { return instrument().program(1, 94 + k) == copied[static_cast<std::size_t>(k)]; }))
            << k;
        EXPECT_EQ(editorSlot(1, 94 + k), copied[static_cast<std::size_t>(k)]) << k;
    }
}

} // namespace
