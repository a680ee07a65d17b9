// The librarian's own transfers against the instrument: library records
// written into bank slots by the left arrow, and the shown bank transmitted
// from the MIDI menu.
#include "EndToEndTest.h"
#include "ModalScript.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "shell/ModPop.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/WinPrgSend_supportModule.h"
#include "widgets/ArrowButton.h"
#include "widgets/MenuEdit.h"
#include "widgets/ZubBut.h"

#include <QAction>
#include <QPushButton>

namespace {

using LibrarianTransferRoad = EndToEndTest;
using Bytes = EndToEndTest::Bytes;

// This bound serves both the wait for each transfer window and each slot check.
constexpr int kTransferWaitMs = 60000;

// Opens the librarian window through ModPop, fetches it, and calls its Event_Activate before
// handing it back.
P_BANKWindow& openLibrarian()
{
    ModPop::AccessPRO(ModPop::kLibrarianWindow, 0, 0);
    P_BANKWindow& window = P_BANK();
    window.Event_Activate();
    return window;
}

// Builds a named record whose first 100 image bytes are (seed * 17 + k * 3) % 100. For seed 1
// these run 17, 20, 23 and so on, so each seed gives a different image.
TZ_program::Image record(int seed, const std::string& name)
{
    TZ_program program;
    program.INITIALIZE();
    for (std::size_t k = 0; k < 100; ++k)
        program.image()[k] = static_cast<std::uint8_t>((seed * 17 + static_cast<int>(k) * 3) % 100);
    program.SetNameA(name);
    return program.GetData();
}

TEST_F(LibrarianTransferRoad, TheLeftArrowWritesLibraryRecordsIntoTheInstrumentsSlots)
{
    startEditor();
    WinPrgSend_supportModule::TimerSpoolPeriod = 10;
    // Six records go into category 12; their names carry the index.
    for (int k = 0; k < 6; ++k) {
        TZ_program::Image image = record(k + 1, "ARROW ROAD " + std::to_string(k));
        NewLibrary_Module::PLIB->AddItem(image, 12);
    }
    P_BANKWindow& window = openLibrarian();
    Program_Module::Cur_SBn = 4;
    window.DISPLAY_BANK();
    window.LibGrid()->Select_CurCat(12);
    // Bank 4 is shown with row 95 as the target, and all six library rows are selected. Only four
    // are expected, because the slots run 0 to 98 and 95 to 98 holds four.
    window.PrgGrid()->setListIndex(95);
    window.LibGrid()->selectAll();
    const std::vector<Bytes> expected { NewLibrary_Module::PLIB->getItem(0, 12),
        NewLibrary_Module::PLIB->getItem(1, 12), NewLibrary_Module::PLIB->getItem(2, 12),
        NewLibrary_Module::PLIB->getItem(3, 12) };
    bool closed = false;
    // The script clicks OK on the send window and waits for it to hide.
    const ModalScript script([&](QDialog& dialog) {
        static_cast<WinPrgSend&>(dialog).PushOK().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    });

    window.but_ARROW_toBank()->Action();

    EXPECT_TRUE(closed);
    for (int k = 0; k < 4; ++k) {
        const Bytes& image = expected[static_cast<std::size_t>(k)];
        EXPECT_TRUE(waitFor([&] { return instrument().program(4, 95 + k) == image; }, kTransferWaitMs)) << k;
        EXPECT_EQ(editorSlot(4, 95 + k), image) << k;
    }
    // Writing to the bank must not remove anything from the library: category 12 still holds six
    // records.
    EXPECT_EQ(NewLibrary_Module::PLIB->getCatSize(12), 6) << "the library keeps its records";
}

TEST_F(LibrarianTransferRoad, TransmitBankFromTheMidiMenuWritesTheShownBankAfterStart)
{
    startEditor();
    // A spool period of 1 paces the bank transmit as fast as the setting allows.
    WinPrgSend_supportModule::TimerSpoolPeriod = 1;
    // Over JACK, slots 10 to 98 of bank index 2 are reset. editorSlot then returns empty for them,
    // and the check loop below skips them.
    if (overJack()) {
        // Ten programs keep the run short; the other slots are passed over.
        for (int k = 10; k < 99; ++k)
            Declaration_Module::QVM_PROG[2][static_cast<std::size_t>(k)].reset();
    }
    P_BANKWindow& window = openLibrarian();
    // ButB(2) shows bank index 2, which the menu item names "Transmit Bank User 3".
    window.ButB(2)->Changed();
    bool closed = false;
    // The script starts the transmit and waits for its window to hide.
    const ModalScript script([&](QDialog& dialog) {
        static_cast<TransmitWindow&>(dialog).StartCom().click();
        closed = waitFor([&] { return !dialog.isVisible(); }, kTransferWaitMs);
    });

    QAction* transmit = window.menuItem(u"MIDI_TransmitUserBank");
    ASSERT_NE(transmit, nullptr);
    EXPECT_EQ(transmit->text(), "Transmit Bank User 3");
    transmit->trigger();

    EXPECT_TRUE(closed);
    // Only slots with data are counted: 10 over JACK, all 99 in process.
    int written = 0;
    for (int k = 0; k < 99; ++k) {
        const Bytes ours = editorSlot(2, k);
        if (ours.empty())
            continue;
        EXPECT_TRUE(waitFor([&] { return instrument().program(2, k) == ours; }, kTransferWaitMs)) << k;
        ++written;
    }
    EXPECT_EQ(written, overJack() ? 10 : 99);
}

// After startup and refreshMenuItems, every plain item in the bank menu must be enabled. Any
// disabled names are joined into the failure message.
TEST_F(LibrarianTransferRoad, AfterStartUpEveryMenuItemOfTheLibrarianCanRun)
{
    startEditor();
    P_BANKWindow& window = openLibrarian();
    window.refreshMenuItems();
    QStringList disabled;
    for (const MenuEdit::Item& entry : window.Menu_Bank()->items()) {
        if (entry.kind == MenuTable::Kind::Item && !entry.action->isEnabled())
            disabled << entry.name;
    }
    EXPECT_TRUE(disabled.isEmpty()) << disabled.join(", ").toStdString();
}

} // namespace
