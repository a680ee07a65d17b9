// The librarian's bank list: audition, its context menu and queued writes,
// its drags and drops, and the bank Edit button.
#include "LibrarianListsFixture.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/PageInFront.h"
#include "model/UndoClass.h"
#include "sysex/ZZZZZ.h"
#include "transfer/RenameDialog.h"
#include "transfer/WinPrgSend.h"
#include "transfer/core/SendController.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString kProgram = QString::fromLatin1(ProgramDragData::kProgramTag);
const QString kLibrary = QString::fromLatin1(ProgramDragData::kLibraryTag);
const QString kBank = QString::fromLatin1(ProgramDragData::kBankTag);

void select(ListBox_Prog_Class& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

} // namespace

// Choosing a row either drives the instrument directly or, with Use Loaded Data on, dumps the
// stored slot; the test also covers short slots, the received-data guard and extending a
// selection.
TEST_F(LibrarianListsTest, ChoosingABankRowSelectsItOnTheInstrumentOrSendsTheStoredProgram)
{
    P_BANKWindow& w = open();
    // Bank 3 is made current before DISPLAY_BANK, so the list shows bank 3 and every slot read
    // below comes from it.
    Program_Module::Cur_SBn = 3;
    w.DISPLAY_BANK();
    const Bytes editBefore = *Declaration_Module::EVL_EDIT.Data;

    // "Use Loaded Data" off: bank select, program change, program request.
    w.PrgGrid()->setListIndex(21);
    EXPECT_EQ(Program_Module::Cur_SPr, 21);
    // The whole byte sequence is compared, so an extra, missing or reordered message fails.
    EXPECT_EQ(world->sentBytes(),
        (Bytes { 0xB0, 0x20, 0x03, 0xC0, 0x15, 0xF0, 0x00, 0x40, 0x05, 0x00, 0x00, 0x01, 0x08, 0x10, 0x05, 0x03, 0x15,
            0xF7 }));
    EXPECT_EQ(*Declaration_Module::EVL_EDIT.Data, *slot(3, 21).Data);

    // On: one edit-buffer dump of the stored program; the editor keeps its own.
    Declaration_Module::EVL_EDIT = program("EDIT BUFFER", 9, 4242);
    w.AutoBLD()->SetValue(true);
    // Clearing the record means the checks below see only what this one choice sends.
    world->clearRecord();
    w.PrgGrid()->setListIndex(30);
    const std::vector<Bytes> sent = sysexSent();
    // Only one system-exclusive message is allowed, and the total byte count is checked too, so a
    // bank select or program change sent with it would make the count larger.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1182u);
    EXPECT_EQ(sent[0][9], 0x03);
    EXPECT_EQ(world->sentBytes().size(), 1182u) << "no bank select or program change";
    EXPECT_EQ(*Declaration_Module::EVL_EDIT.Data, editBefore);
    EXPECT_EQ(Declarations::GONOT, 0);

    // A slot without a whole image sends nothing but becomes current.
    slot(3, 50).Data->resize(1023);
    world->clearRecord();
    w.PrgGrid()->setListIndex(50);
    EXPECT_EQ(Program_Module::Cur_SPr, 50);
    EXPECT_TRUE(world->sentBytes().empty());

    // Received data being applied: a selection does nothing at all.
    {
        // While the guard is alive, selection changes are treated as received data being applied;
        // the scope ends before the checks, so Cur_SPr staying 50 shows that the choice of row 60
        // was ignored, not undone.
        Declarations::ReceivedDataGuard applying;
        w.PrgGrid()->setListIndex(60);
    }
    EXPECT_EQ(Program_Module::Cur_SPr, 50);
    EXPECT_TRUE(world->sentBytes().empty());

    // Extending a selection whose first row stays auditions that row again.
    w.PrgGrid()->setListIndex(10);
    world->clearRecord();
    w.PrgGrid()->item(12)->setSelected(true);
    EXPECT_EQ(sysexSent().size(), 1u);
    EXPECT_EQ(sysexSent()[0][9], 0x03);
}

// The menu always has four places (Copy, Paste, Rename, Initialize); Paste is blank without a
// clipboard and Rename is blank for more than one row.
TEST_F(LibrarianListsTest, BankMenuOffersWhatTheSelectionAllows)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 6;
    w.DISPLAY_BANK();
    ListBox_Prog_Class& list = *w.PrgGrid();
    const QString n40 = QString::fromStdString(name20("B6P40"));

    // No row: no menu.
    list.setListIndex(-1);
    EXPECT_FALSE(list.PopUp(5, 5));
    EXPECT_TRUE(prompts.shown().empty());

    list.setListIndex(40);
    // -1 makes the prompt choose no entry, so only the offered texts are checked.
    prompts.expectPopUpMenu(-1);
    EXPECT_TRUE(list.PopUp(5, 5));
    // Rows are shown one-based, so row 40 appears as F-2 41, while its name B6P40 keeps the
    // fixture's zero-based numbering.
    EXPECT_EQ(prompts.shown().back().items,
        (QStringList { "Copy: F-2 41  " + n40, "", "Rename: F-2 41  " + n40, "Initialize: F-2 41  " + n40 }));

    NewLibrary_Module::PLIB->copy_Add_OneProgram(program("Clip", 2), true);
    prompts.expectPopUpMenu(-1);
    list.PopUp(5, 5);
    EXPECT_EQ(prompts.shown().back().items[1], "Paste: Clip");

    // Two rows are joined with "and", a wider span shows only its ends with "... to"; rows 10 and
    // 11 appear as P 11 and P 12.
    const struct {
        std::initializer_list<int> rows;
        QString range;
    } ranges[] = {
        { { 10, 11 }, "F-2 P 11  B6P10 and F-2 P 12  B6P11" },
        { { 10, 30 }, "F-2 P 11  B6P10... to F-2 P 31  B6P30" },
    };
    for (const auto& c : ranges) {
        SCOPED_TRACE(c.range.toStdString());
        select(list, c.rows);
        prompts.expectPopUpMenu(-1);
        list.PopUp(5, 5);
        EXPECT_EQ(prompts.shown().back().items, (QStringList { "Copy: " + c.range, "", "", "Initialize: " + c.range }));
    }
}

// Paste and Initialise write only after the send window's OK, record no undo, and open no window
// when there is nothing to write.
TEST_F(LibrarianListsTest, BankPasteAndInitialiseWriteThroughTheSendWindowOnly)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 6;
    w.DISPLAY_BANK();
    ListBox_Prog_Class& list = *w.PrgGrid();
    // Rows 5, 9 and 60 are copied in row order, so a paste writes them to consecutive slots
    // whatever the gaps between them.
    select(list, { 5, 9, 60 });
    list.EXE_CopyFromBank();
    const Bytes p5 = *slot(6, 5).Data, p9 = *slot(6, 9).Data, p60 = *slot(6, 60).Data;
    const std::int64_t undoBefore = DI1_Module::UNDO_DATA.Count;

    // Cancel: nothing is written, sent or stored.
    const Bytes kept94 = *slot(6, 94).Data;
    // whenSendShows sets what happens when the send window appears; Cancel must leave slot 94
    // unchanged and nothing sent.
    whenSendShows([](WinPrgSend& window) { window.PushCAN().click(); });
    list.setListIndex(94);
    world->clearRecord();
    list.EXE_PasteToBank();
    EXPECT_EQ(sendWindowsShown, 1);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(*slot(6, 94).Data, kept94);

    // Three clipboard programs pasted at row 94 fill slots 94 to 96, shown one-based as F-2 95 to
    // F-2 97; the first entry's caption names the target slot and its source B6P5.
    whenSendShows([this](WinPrgSend& window) {
        EXPECT_EQ(window.Label_A().text(), "Write/Replace Programs: ");
        EXPECT_EQ(window.Label_B().text(), "F-2 95  . . . F-2 97 in the Bank?");
        ASSERT_EQ(window.controller().entries().size(), 3u);
        EXPECT_EQ(window.controller().entries()[0].caption, "Transmitting... F-2: 95  " + name20("B6P5"));
        okAndWait(window);
    });
    list.EXE_PasteToBank();
    EXPECT_EQ(writesSent(), (std::vector<std::pair<int, int>> { { 6, 94 }, { 6, 95 }, { 6, 96 } }));
    EXPECT_EQ(*slot(6, 94).Data, p5);
    EXPECT_EQ(*slot(6, 95).Data, p9);
    EXPECT_EQ(*slot(6, 96).Data, p60);

    // Past the last slot: the one-program question and one write.
    whenSendShows([this](WinPrgSend& window) {
        EXPECT_EQ(window.Label_A().text(), "Write/Replace Program: ");
        EXPECT_EQ(window.Label_B().text(), "F-2 99 B6P98 in the Bank?");
        okAndWait(window);
    });
    // Row 98 is the last slot, so only the first of the three clipboard programs is written, and
    // the question takes its one-program form, naming the slot's present program.
    list.setListIndex(98);
    world->clearRecord();
    list.EXE_PasteToBank();
    EXPECT_EQ(writesSent(), (std::vector<std::pair<int, int>> { { 6, 98 } }));

    // Initialise the listed slots only, neighbours or not.
    TZ_program fresh;
    fresh.INITIALIZE();
    whenSendShows([this](WinPrgSend& window) {
        EXPECT_EQ(window.Label_B().text(), "F-2 13  . . . F-2 41 in the Bank?");
        okAndWait(window);
    });
    // Rows 12 and 40 are not neighbours; the label spans F-2 13 to F-2 41, yet only those two
    // slots are written and row 13 keeps its name.
    select(list, { 12, 40 });
    world->clearRecord();
    list.EXE_InitializeInBank();
    EXPECT_EQ(writesSent(), (std::vector<std::pair<int, int>> { { 6, 12 }, { 6, 40 } }));
    EXPECT_EQ(*slot(6, 12).Data, *fresh.Data);
    EXPECT_EQ(*slot(6, 40).Data, *fresh.Data);
    EXPECT_EQ(slot(6, 13).Name(), name20("B6P13"));
    EXPECT_EQ(DI1_Module::UNDO_DATA.Count, undoBefore) << "paste and initialise record no undo";

    // An empty clipboard or no selection: no window at all.
    const int shown = sendWindowsShown;
    // With COPY cleared there is nothing to paste, and with list index -1 nothing to initialise,
    // so neither call may open a window.
    NewLibrary_Module::PLIB->COPY.clear();
    list.EXE_PasteToBank();
    list.setListIndex(-1);
    list.EXE_InitializeInBank();
    EXPECT_EQ(sendWindowsShown, shown);
}

// A drag copies the selected rows, in row order, into the library's drag list; a library drop
// writes from the current program onward, not at the row it lands on.
TEST_F(LibrarianListsTest, BankDragCarriesCopiesAndDropsWriteFromTheCurrentProgram)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 2;
    w.DISPLAY_BANK();
    ListBox_Prog_Class& list = *w.PrgGrid();
    Library_Class& library = *NewLibrary_Module::PLIB;

    // Selected as 7 then 3, the rows still come out in the drag list as 3 then 7.
    select(list, { 7, 3 });
    ASSERT_TRUE(list.startRowDrag());
    ASSERT_EQ(library.DRAG_COUNT(), 2);
    EXPECT_EQ(library.DRAG[0].Name(), name20("B2P3"));
    EXPECT_EQ(library.DRAG[1].Name(), name20("B2P7"));
    // Renaming the first drag entry leaves slot (2, 3) as it was.
    library.DRAG[0].SetNameA("CHANGED");
    EXPECT_EQ(slot(2, 3).Name(), name20("B2P3")) << "the drag list holds copies";

    // Its own rows dropped back change nothing; once its drag has ended the
    // next drop is taken normally.
    list.dropObject(kProgram, {});
    EXPECT_TRUE(prompts.shown().empty());
    list.startRowDrag();
    list.rowDragEnded();

    // Two library programs over row 70 with program 40 current.
    library.drag_Clear();
    library.drag_Add_Program(program("Dropped A", 3, 11), false);
    library.drag_Add_Program(program("Dropped B", 3, 12), false);
    // Current program 40 decides the targets, 40 and 41, so row 70's image must stay as it was.
    Program_Module::Cur_SPr = 40;
    const Bytes row70 = *slot(2, 70).Data;
    world->clearRecord();
    // Answering No writes nothing and keeps the drag list filled, so the same drop can be asked
    // again.
    prompts.expectYesNo(false, "Replace: U-3 P 41 B2P40...  ...U-3 P 42 B2P41?");
    list.dropObject(kLibrary, {});
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(library.DRAG_COUNT(), 2);

    prompts.expectYesNo(true);
    list.dropObject(kLibrary, {});
    EXPECT_EQ(writesSent(), (std::vector<std::pair<int, int>> { { 2, 40 }, { 2, 41 } }));
    EXPECT_EQ(slot(2, 40).Name(), name20("Dropped A"));
    EXPECT_EQ(slot(2, 41).Name(), name20("Dropped B"));
    EXPECT_EQ(*slot(2, 70).Data, row70);
    EXPECT_EQ(library.DRAG_COUNT(), 0);

    // Refused: bank swaps, foreign texts, other files.
    library.drag_Add_Program(program("Stale", 3, 13), false);
    world->clearRecord();
    for (const auto& [tag, path] : std::vector<std::pair<QString, QString>> {
             { kBank, {} }, { {}, {} }, { {}, "/tmp/x.qvm5_lib" }, { {}, "/tmp/x.syx" } }) {
        EXPECT_FALSE(list.acceptsDrop(tag, path)) << tag.toStdString() << path.toStdString();
        list.dropObject(tag, path);
    }
    EXPECT_TRUE(world->sentBytes().empty());
    // A bank file is accepted even when its extension is in capitals.
    EXPECT_TRUE(list.acceptsDrop({}, "/tmp/x.QVM5_BANK"));
}

TEST_F(LibrarianListsTest, ABankFileDroppedOnTheListReplacesTheShownBankWithoutSending)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 2;
    w.DISPLAY_BANK();
    std::string file;
    std::vector<Bytes> images;
    // Ninety-nine programs, each formatted for bank 2 and slot k with its own seed, fill slots 0
    // to 98.
    for (int k = 0; k < 99; ++k) {
        TZ_program p = program("File " + std::to_string(k), 4, static_cast<unsigned>(5000 + k));
        images.push_back(*p.Data);
        file += ZZZZZ::Format_TZ_program(p, 2, k);
    }
    const QString path = QDir::tempPath() + "/librarian-drop.qvm5_bank";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();

    w.PrgGrid()->dropObject({}, path);
    EXPECT_TRUE(world->sentBytes().empty());
    EXPECT_EQ(slot(2, 0).Name(), name20("File 0"));
    EXPECT_EQ(slot(2, 98).Name(), name20("File 98"));
    // Bank 3 keeps its fixture names, so the file stayed within the shown bank.
    EXPECT_EQ(slot(3, 0).Name(), name20("B3P0"));
    QFile::remove(path);
}

// Edit dumps the current slot once into the edit buffer, hides the librarian, switches to the
// voice page, empties parameter undo and shows the main window again.
TEST_F(LibrarianListsTest, BankEditSendsTheCurrentSlotAndShowsTheVoicePage)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 7;
    // No row is selected, so Edit has to use Cur_SBn 1 and Cur_SPr 7 rather than a list selection.
    w.PrgGrid()->setListIndex(-1);
    world->clearRecord();
    // A parameter-undo entry is added first so that Count returning to -1 can be seen.
    DI1_Module::UNDO_PAR.Add(1, 1, 1, "x");
    ASSERT_NE(DI1_Module::UNDO_PAR.Count, -1);
    // The main window exists, as after start-up, hidden until the command
    // brings it back.
    EditX().hide();

    w.PushEdB()->Changed();
    const std::vector<Bytes> sent = sysexSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1182u);
    EXPECT_EQ(*Declaration_Module::EVL_EDIT.Data, *slot(1, 7).Data);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kVoicePage);
    EXPECT_EQ(DI1_Module::UNDO_PAR.Count, -1);
    EXPECT_TRUE(EditX().isVisible());
}

// Rename opens the rename dialog for the bank slot; once the window is deactivated, left and right
// presses neither select nor open a menu.
TEST_F(LibrarianListsTest, DoubleClickRenamesTheSlotAndAnInactiveListSwallowsPresses)
{
    P_BANKWindow& w = open();
    Program_Module::Cur_SBn = 4;
    ListBox_Prog_Class& list = *w.PrgGrid();
    list.setListIndex(15);
    list.EXE_RenameProgram();
    ASSERT_TRUE(renameDialogExists());
    EXPECT_EQ(renwin().Typex, "BN");
    EXPECT_EQ(renwin().BankX, 4);
    EXPECT_EQ(renwin().ProgX, 15);
    renwin().close();

    w.Event_Deactivate();
    // The index is cleared first, so any press that got through would show up as a new selection.
    list.setListIndex(-1);
    const QPoint row3 = list.visualItemRect(list.item(3)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, row3);
    QTest::mousePress(list.viewport(), Qt::RightButton, Qt::NoModifier, row3);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(prompts.shown().empty());
}
