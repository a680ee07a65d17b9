// The librarian's library list: its display and height, the send button and
// the audition, its context menu and the library operations, New Library,
// drops and the library Edit button.
#include "LibrarianListsFixture.h"

#include "editor/DI1_FunctionsModule.h"
#include "editor/EditXWindow.h"
#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/ListBox_Prog_Class.h"
#include "librarian/P_BANK.h"
#include "library/LibraryRows.h"
#include "library/ProgramSelection.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditorFlags.h"
#include "transfer/RenameDialog.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ProgramListRows.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The drag tags the lists use: a program drag, the library list's own rows and a bank drag.
const QString kProgram = QString::fromLatin1(ProgramDragData::kProgramTag);
const QString kLibrary = QString::fromLatin1(ProgramDragData::kLibraryTag);
const QString kBank = QString::fromLatin1(ProgramDragData::kBankTag);

Library_Class& lib()
{
    return *NewLibrary_Module::PLIB;
}

// Names in category c in row order, with trailing spaces trimmed; a record not 1024 bytes long
// shows as "?" instead of being read as a name.
std::vector<std::string> names(std::int64_t c)
{
    std::vector<std::string> all;
    for (std::int64_t k = 0; k < lib().getCatSize(c); ++k)
        all.push_back(TZ_program::Image(lib().getItem(k, c)).size() == 1024 ? lib().get_Name(c, k) : "?");
    for (std::string& name : all)
        name.erase(name.find_last_not_of(' ') + 1);
    return all;
}

// Replaces the whole selection with exactly the given rows.
void select(ListBox_ProgLib_Class& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

} // namespace

TEST_F(LibrarianListsTest, LibraryListShowsTheCurrentCategoryAndFitsItsHeight)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    EXPECT_FALSE(list.isVisible()) << "an empty category hides the list";
    // "-" stands for an empty category and "(7)" for seven records.
    EXPECT_EQ(ListBox_ProgLib_Class::fun_getCatSizeString(0), "-");

    fillCategory(4, 5, "Five");
    fillCategory(6, 20, "Twenty");
    fillCategory(7, 7, "Seven");
    EXPECT_EQ(ListBox_ProgLib_Class::fun_getCatSizeString(7), "(7)");

    // Five rows of 32 fit in 5 × 32 + 4 = 164. Twenty rows of 48 would need 964, so the list stops
    // at 760 − 70 − 20 = 670 and scrolls. Twenty rows of 20 fit in 404.
    const struct {
        std::int64_t category;
        std::int64_t rowHeight;
        int height;
        bool scrollBar;
    } cases[] = {
        { 4, 32, 5 * 32 + 4, false },
        { 6, 48, 760 - 70 - 20, true },
        { 6, 20, 20 * 20 + 4, false },
    };
    for (const auto& c : cases) {
        // The trace number joins category and height: 432, 648 and 620.
        SCOPED_TRACE(c.category * 100 + c.rowHeight);
        // Maps row height to view mode as in kRowStyles: 48 to mode 0, 20 to 1, 32 to 2.
        NewLibrary_Module::Change_List_View_Mode(c.rowHeight == 48 ? 0 : c.rowHeight == 20 ? 1 : 2);
        list.Select_CurCat(c.category);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(list.count(), lib().getCatSize(c.category));
        EXPECT_EQ(list.height(), c.height);
        EXPECT_EQ(list.verticalScrollBar()->isVisible(), c.scrollBar);
        EXPECT_EQ(w.CurCLab()->text().toStdString(), lib().Cat_Label[static_cast<std::size_t>(c.category)]);
    }

    // A record is appended as a copy into its category, which is shown.
    list.Select_CurCat(2);
    TZ_program added = program("Added", 11, 77);
    const TZ_program::Image source = *added.Data;
    // The copy is filed in category 5, which becomes the shown category, with its category byte
    // set to 5 while the source keeps 11.
    list.fun_Add_Program(source, 5);
    EXPECT_EQ(lib().Current_Cat, 5);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(lib().get_Cat(5, 0), 5);
    EXPECT_EQ(source[106], 11);
    // Records of 1023 or 1025 bytes are refused, and category 5 keeps its single record.
    for (const std::size_t size : { 1023u, 1025u }) {
        list.fun_Add_Program(TZ_program::Image(size, 1), 5);
        EXPECT_EQ(lib().getCatSize(5), 1);
    }
}

TEST_F(LibrarianListsTest, SendButtonHitAreaFollowsTheRowStyle)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    // The hit points below are list coordinates that hold at this width.
    ASSERT_EQ(list.width(), 324);
    // In the 32 style the button spans x 245 to 286 and y 9 to 23; in the 20 style, y 3 to 17; in
    // the 48 style it starts at x 241, and y 23 already misses.
    const struct {
        int rowHeight;
        double x, y;
        bool hit;
    } cases[] = {
        { 32, 245, 9, true },
        { 32, 286, 23, true },
        { 32, 244, 15, false },
        { 32, 245, 8, false },
        { 32, 287, 20, false },
        { 32, 250, 24, false },
        { 20, 245, 3, true },
        { 20, 286, 17, true },
        { 20, 250, 2, false },
        { 48, 241, 8, true },
        { 48, 240, 8, false },
        { 48, 241, 23, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rowHeight) + " " + std::to_string(c.x) + "," + std::to_string(c.y));
        list.setDefaultRowHeight(c.rowHeight);
        EXPECT_EQ(list.sendButtonHit(c.x, c.y), c.hit);
    }
}

TEST_F(LibrarianListsTest, LibraryAuditionBySendButtonOrBySelection)
{
    P_BANKWindow& w = open();
    fillCategory(3, 4, "Aud");
    ListBox_ProgLib_Class& list = *w.LibGrid();
    list.Select_CurCat(3);
    // Counts sent messages of 1182 bytes, the size the edit test also expects for one sent record.
    const auto dumps = [this] {
        int count = 0;
        for (const Bytes& m : sysexSent())
            count += m.size() == 1182 ? 1 : 0;
        return count;
    };
    const QPoint button(250, 12); // inside the expanded row's button

    // "Auto Audition" off: selecting sends nothing, the button sends.
    list.setListIndex(0);
    EXPECT_EQ(dumps(), 0);
    // A press on the button returns true, selects row 2 and sends it.
    EXPECT_TRUE(list.Event_CellClick(2, button.x(), button.y()));
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(dumps(), 1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("Aud2")) << "the editor shows the record";
    EXPECT_TRUE(list.Event_CellClick(2, button.x(), button.y()));
    EXPECT_EQ(dumps(), 2) << "the selected row's button sends again";
    // false: the press is outside the button.
    EXPECT_FALSE(list.Event_CellClick(1, 100, 12)) << "outside the button the list selects";
    EXPECT_FALSE(list.Event_CellClick(9, button.x(), button.y())) << "past the last row";

    // On: a selection sends once; the button of the selected row does not.
    w.AutoLAA()->SetValue(true);
    // Clears the recorded traffic, so the counts below start again from zero.
    world->clearRecord();
    list.setListIndex(1);
    EXPECT_EQ(dumps(), 1);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("Aud1"));
    EXPECT_TRUE(list.Event_CellClick(1, button.x(), button.y()));
    EXPECT_EQ(dumps(), 1);
    EXPECT_TRUE(list.Event_CellClick(3, button.x(), button.y()));
    EXPECT_EQ(dumps(), 2) << "an unselected row is selected and sent once";

    // GONOT keeps its value afterwards, raised or not.
    {
        // While the guard lives, GONOT is expected to be 1, and the send leaves it there; it is 0
        // once the guard is gone.
        Declarations::ReceivedDataGuard applying;
        list.SEND(0);
        EXPECT_EQ(Declarations::GONOT, 1);
    }
    EXPECT_EQ(Declarations::GONOT, 0);

    // Rows that name no record send nothing.
    world->clearRecord();
    // Category 3 has four rows, so neither 7 nor -1 names a record.
    list.SEND(7);
    list.SEND(-1);
    EXPECT_TRUE(world->sentBytes().empty());
}

TEST_F(LibrarianListsTest, LibraryEditAndRenameActOnTheSelectedRecordOnly)
{
    P_BANKWindow& w = open();
    fillCategory(8, 3, "Ed");
    ListBox_ProgLib_Class& list = *w.LibGrid();
    list.Select_CurCat(8);

    // With no row selected, the edit button keeps the librarian open and sends nothing, and rename
    // opens no dialog.
    w.PushEdL()->Changed();
    EXPECT_TRUE(w.isVisible()) << "no selected record: nothing";
    EXPECT_TRUE(world->sentBytes().empty());
    list.RenameItem();
    EXPECT_FALSE(renameDialogExists());

    list.setListIndex(1);
    list.RenameItem();
    ASSERT_TRUE(renameDialogExists());
    // The dialog is set for a library record, with the category in BankX and the row in ProgX.
    EXPECT_EQ(renwin().Typex, "LL");
    EXPECT_EQ(renwin().BankX, 8);
    EXPECT_EQ(renwin().ProgX, 1);
    renwin().close();

    // The main window exists, as after start-up, hidden until the command
    // brings it back.
    EditX().hide();
    w.PushEdL()->Changed();
    ASSERT_EQ(sysexSent().size(), 1u);
    EXPECT_EQ(sysexSent()[0].size(), 1182u);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Name(), name20("Ed1"));
    EXPECT_FALSE(w.isVisible());
    // Pressing the button sends the selected record once, hides the librarian and shows the main
    // window on the voice page.
    EXPECT_EQ(DI1_FunctionsModule::Display_Type, DI1_FunctionsModule::kVoicePage);
    EXPECT_TRUE(EditX().isVisible());
}

TEST_F(LibrarianListsTest, LibraryMenuNamesTheSelectedRowsAndTheClipboard)
{
    P_BANKWindow& w = open();
    fillCategory(1, 10, "Row");
    ListBox_ProgLib_Class& list = *w.LibGrid();
    list.Select_CurCat(1);
    // Menu labels number rows from 1, so row 3 reads "4  " followed by its padded name.
    const QString label4 = "4  " + QString::fromStdString(name20("Row3"));

    list.setListIndex(-1);
    EXPECT_FALSE(list.PopUp(5, 5));
    list.setListIndex(3);
    prompts.expectPopUpMenu(-1);
    EXPECT_TRUE(list.PopUp(5, 5));
    // With an empty clipboard, the paste entry is an empty string.
    EXPECT_EQ(prompts.shown().back().items,
        (QStringList {
            "Copy: " + label4, "", "Cut: " + label4, "Delete: " + label4, "Rename: " + label4, "-", "Select All" }));

    select(list, { 1, 8 });
    // Two clipboard entries, which the paste entry names as "One and Two".
    lib().copy_Add_OneProgram(program("One", 0), true);
    lib().copy_Add_OneProgram(program("Two", 0), false);
    // Item 6 is Select All; the labels are built from the selection before it runs, so the copy
    // label still names the range from row 1 to row 8.
    prompts.expectPopUpMenu(6); // Select All
    list.PopUp(5, 5);
    const QString range
        = "2  " + QString::fromStdString(name20("Row1")) + " ... 9  " + QString::fromStdString(name20("Row8"));
    EXPECT_EQ(prompts.shown().back().items[0], "Copy: " + range);
    EXPECT_EQ(prompts.shown().back().items[1], "Paste: One and Two");
    EXPECT_EQ(list.get_Selected().size(), 10u);
}

TEST_F(LibrarianListsTest, LibraryOperationsCopyPasteCutDeleteClearAndAdd)
{
    P_BANKWindow& w = open();
    fillCategory(2, 4, "R");
    fillCategory(3, 1, "Other");
    ListBox_ProgLib_Class& list = *w.LibGrid();
    list.Select_CurCat(2);

    // Copy keeps the library; paste appends copies filed in the shown
    // category and keeps the clipboard, so it pastes again.
    select(list, { 0, 2 });
    list.fun_CopyProgramsFromLib();
    ASSERT_EQ(lib().COPY_COUNT(), 2);
    // Category 9 on the first clipboard entry shows that pasting files in the shown category
    // without changing the clipboard.
    lib().COPY[0].SetCat(9);
    list.Select_CurCat(3);
    list.fun_Add_FromCopyToLib(3);
    list.fun_Add_FromCopyToLib(3);
    EXPECT_EQ(names(3), (std::vector<std::string> { "Other0", "R0", "R2", "R0", "R2" }));
    EXPECT_EQ(lib().get_Cat(3, 1), 3);
    EXPECT_EQ(lib().COPY[0].Cat(), 9) << "clipboard entries keep their own category";
    EXPECT_EQ(lib().COPY_COUNT(), 2);

    // Cut and Delete act without a question.
    list.Select_CurCat(2);
    select(list, { 1 });
    // Item 2 is Cut: the row leaves the category and becomes the only clipboard entry.
    prompts.expectPopUpMenu(2);
    list.PopUp(5, 5);
    EXPECT_EQ(names(2), (std::vector<std::string> { "R0", "R2", "R3" }));
    EXPECT_EQ(lib().COPY_COUNT(), 1);
    EXPECT_EQ(lib().COPY[0].Name(), name20("R1"));
    select(list, { 0, 2 });
    list.fun_DeleteSelected();
    EXPECT_EQ(names(2), (std::vector<std::string> { "R2" }));

    // No selection: copy keeps the clipboard, delete nothing.
    list.setListIndex(-1);
    list.fun_CopyProgramsFromLib();
    list.fun_DeleteSelected();
    EXPECT_EQ(lib().COPY_COUNT(), 1);
    EXPECT_EQ(names(2).size(), 1u);

    // Clear Category empties only the shown category, which stays shown.
    list.fun_DeleteCurrentCat();
    EXPECT_EQ(lib().getCatSize(2), 0);
    EXPECT_EQ(lib().getCatSize(3), 5);
    EXPECT_EQ(lib().Current_Cat, 2);
    EXPECT_EQ(ListBox_ProgLib_Class::fun_getCatSizeString(2), "-");
    EXPECT_FALSE(list.isVisible());

    // Add Current Program files a copy of the edit buffer.
    list.Select_CurCat(17);
    // The edit buffer's category byte is kept, to show that adding files a copy with category 17
    // and leaves the buffer unchanged.
    const std::uint8_t editCategory = (*Declaration_Module::EVL_EDIT.Data)[106];
    w.but_Lib_AddCur()->Changed();
    EXPECT_EQ(names(17), (std::vector<std::string> { "EDIT BUFFER" }));
    EXPECT_EQ(lib().get_Cat(17, 0), 17);
    EXPECT_EQ((*Declaration_Module::EVL_EDIT.Data)[106], editCategory);
    EXPECT_EQ(lib().Current_Cat, 17);
}

TEST_F(LibrarianListsTest, MovingRecordsAppendsThemToTheTargetInRowOrder)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    fillCategory(8, 3, "M");
    fillCategory(2, 1, "S");
    list.Select_CurCat(8);

    int announced = 0;
    // Wraps the list's category-change callback to count calls while still refreshing the display.
    const auto display = list.ChangeCategory;
    list.ChangeCategory = [&] {
        ++announced;
        display();
    };
    list.fun_MoveFromCurCatToOtherCat(8);
    EXPECT_EQ(announced, 0) << "moving to the shown category changes and refreshes nothing";

    select(list, { 1, 2 });
    list.fun_MoveFromCurCatToOtherCat(2);
    EXPECT_EQ(names(8), (std::vector<std::string> { "M0" }));
    EXPECT_EQ(names(2), (std::vector<std::string> { "S0", "M1", "M2" }));
    EXPECT_EQ(lib().get_Cat(2, 1), 2);
    EXPECT_EQ(lib().get_Cat(2, 2), 2);
    EXPECT_EQ(lib().Current_Cat, 8);

    // One record: the list follows it.
    list.setListIndex(0);
    // Sets the target category that the arrow button moves the selected record to.
    w.LibGrid()->Cur_MoveTo = 5;
    w.but_ARROW_LibtoCatx()->click();
    EXPECT_EQ(names(5), (std::vector<std::string> { "M0" }));
    EXPECT_EQ(lib().Current_Cat, 5);
    EXPECT_EQ(list.count(), 1);
}

TEST_F(LibrarianListsTest, NewLibraryEmptiesOnlyAfterADeclinedOrWrittenSave)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    lib().Cat_Label[4] = "Renamed";
    lib().Current_Cat = 4;
    w.but_Lib_NEW()->Changed();
    EXPECT_EQ(lib().Current_Cat, 0) << "an empty library empties without a question";
    EXPECT_TRUE(prompts.shown().empty());

    // A fresh folder for the save steps, removed again at the end.
    const QString folder = QDir::tempPath() + "/librarian-new-library";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString question = "Would you like to save changes to the library?";
    struct Step {
        int answer;
        std::optional<QString> saveTo;
        bool emptied;
    };
    // Answer 0 keeps the library. Answer 1 with a cancelled save keeps it. Answer 1 with a path in
    // a missing folder fails, shows a message and keeps it. Answer 2 empties without saving.
    // Answer 1 with a writable path saves and empties.
    const Step steps[] = {
        { 0, std::nullopt, false },
        { 1, std::nullopt, false },
        { 1, folder + "/missing/lib.qvm5_lib", false },
        { 2, std::nullopt, true },
        { 1, folder + "/saved.qvm5_lib", true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.answer);
        // Refilled at each step, so category 6 holds two records when the question comes.
        fillCategory(6, 2, "Keep");
        list.Select_CurCat(6);
        prompts.expectThreeButtons(step.answer, question);
        if (step.answer == 1) {
            prompts.expectSaveFile(step.saveTo);
            if (step.saveTo && step.saveTo->contains("missing"))
                prompts.expectMessage();
        }
        w.but_Lib_NEW()->Changed();
        EXPECT_EQ(lib().getCatSize(6) == 0, step.emptied);
        EXPECT_EQ(lib().Current_Cat, step.emptied ? 0 : 6);
        // Category names survive whether the library was kept or emptied.
        EXPECT_EQ(lib().Cat_Label[4], "Renamed");
        lib().ClearAll();
    }
    QFile saved(folder + "/saved.qvm5_lib");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    Library_Class reread;
    // The file written in the last step reads back with its two records in category 6.
    EXPECT_TRUE(reread.file_Load(saved.readAll().toStdString()));
    EXPECT_EQ(reread.getCatSize(6), 2);
    QDir(folder).removeRecursively();

    // Save on a library without records says so.
    prompts.expectMessage("Nothing to save.");
    w.but_Lib_SAVE()->Changed();
}

TEST_F(LibrarianListsTest, LibraryDragsAndDropsTakeOnlyProgramDrags)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    fillCategory(5, 3, "D");
    list.Select_CurCat(5);

    list.setListIndex(-1);
    EXPECT_FALSE(list.startRowDrag()) << "nothing selected";
    list.rowDragEnded();
    // Rows selected as 2 then 0 are dragged in row order, D0 before D2.
    select(list, { 2, 0 });
    ASSERT_TRUE(list.startRowDrag());
    ASSERT_EQ(lib().DRAG_COUNT(), 2);
    EXPECT_EQ(lib().DRAG[0].Name(), name20("D0"));
    EXPECT_EQ(lib().DRAG[1].Name(), name20("D2"));
    // Dropping the library's own rows back on it adds nothing.
    list.dropObject(kLibrary, {});
    EXPECT_EQ(lib().getCatSize(5), 3) << "its own rows dropped back";

    // "Obj_Bank", foreign texts and other files add nothing, even with stale
    // programs in the drag list.
    for (const auto& [tag, path] :
        std::vector<std::pair<QString, QString>> { { kBank, {} }, { {}, {} }, { {}, "/tmp/x.qvm5_bank" } }) {
        EXPECT_FALSE(list.acceptsDrop(tag, path));
        list.dropObject(tag, path);
    }
    EXPECT_EQ(lib().getCatSize(5), 3);
    // A path ending in .qvm5_lib is accepted as a file drop.
    EXPECT_TRUE(list.acceptsDrop({}, "/tmp/x.qvm5_lib"));

    // A program drag from the bank list lands in the shown category.
    P_BANK().PrgGrid()->setListIndex(4);
    ASSERT_TRUE(P_BANK().PrgGrid()->startRowDrag());
    list.dropObject(kProgram, {});
    EXPECT_EQ(names(5).back(), "B0P4");
    EXPECT_EQ(lib().get_Cat(5, 3), 5);
    // The drag list is emptied once the drop is taken.
    EXPECT_EQ(lib().DRAG_COUNT(), 0);
    EXPECT_EQ(slot(0, 4).Cat(), 1) << "the slot keeps its own category";
}

namespace {

// The three list styles: view mode and the row height it gives.
constexpr struct {
    int mode;
    int rowHeight;
} kRowStyles[] = { { 0, 48 }, { 1, 20 }, { 2, 32 } };

// Drops the alpha channel so grabbed pixels compare with RGB32 pictures painted on black.
QImage opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(LibrarianListsTest, LibraryRowsArePaintedByTheSharedRowPainterInEachStyle)
{
    P_BANKWindow& w = open();
    ListBox_ProgLib_Class& list = *w.LibGrid();
    fillCategory(3, 3, "Row ");
    // Auditioning by selection leaves the rows without send buttons, so each
    // row is the painter's picture alone.
    w.AutoLAA()->SetValue(true);
    for (const auto& style : kRowStyles) {
        SCOPED_TRACE(style.rowHeight);
        NewLibrary_Module::Change_List_View_Mode(style.mode);
        list.Select_CurCat(3);
        ASSERT_EQ(list.defaultRowHeight(), style.rowHeight);
        list.setListIndex(1);
        const QImage shown = list.viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            const QRect cell = list.visualItemRect(list.item(row));
            // The expected cell: the cell's size filled black, then painted by the shared painter
            // with only row 1 selected.
            QImage expected(cell.size(), QImage::Format_RGB32);
            expected.fill(Qt::black);
            QPainter g(&expected);
            LibraryRows::ROW_BOX(lib(), style.rowHeight, row == 1, 3, row, g, cell.size());
            g.end();
            EXPECT_EQ(opaque(shown.copy(cell)), expected) << "row " << row;
        }
    }
}

TEST_F(LibrarianListsTest, DragsFromBothListsCarryTheLibrarysDragPicture)
{
    P_BANKWindow& w = open();
    fillCategory(3, 3, "Row ");
    // Both lists are driven through the shared LibrarianList interface.
    LibrarianList* lists[] = { w.PrgGrid(), w.LibGrid() };
    for (const auto& style : kRowStyles) {
        NewLibrary_Module::Change_List_View_Mode(style.mode);
        w.LibGrid()->Select_CurCat(3);
        for (LibrarianList* list : lists) {
            SCOPED_TRACE(
                testing::Message() << (list == w.PrgGrid() ? "bank list " : "library list ") << style.rowHeight);
            ASSERT_EQ(list->defaultRowHeight(), style.rowHeight);
            // One program: its own unselected row at the list's width and
            // row height, shown without a slot.
            list->setListIndex(2);
            ASSERT_TRUE(list->startRowDrag());
            const QImage one = list->dragPicture(2).toImage();
            EXPECT_EQ(one.size(), QSize(list->width(), style.rowHeight));
            EXPECT_EQ(opaque(one),
                opaque(ProgramListRows::Drag_Program(lib().DRAG.front(), -1, -1, list->width(), style.rowHeight)));
            list->rowDragEnded();
            // Several: a strip 48 high naming the first and the last.
            list->clearSelection();
            list->item(0)->setSelected(true);
            list->item(2)->setSelected(true);
            ASSERT_TRUE(list->startRowDrag());
            // Two rows selected give a strip as wide as the list and 48 high.
            EXPECT_EQ(list->dragPicture(0).size(), QSize(list->width(), 48));
            list->rowDragEnded();
        }
    }
}

TEST_F(LibrarianListsTest, InactiveLibraryListSwallowsPresses)
{
    P_BANKWindow& w = open();
    fillCategory(0, 3, "P");
    ListBox_ProgLib_Class& list = *w.LibGrid();
    list.Select_CurCat(0);
    // Once deactivated, left and right presses on row 1 neither select it nor open a menu.
    w.Event_Deactivate();
    const QPoint row1 = list.visualItemRect(list.item(1)).center();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, row1);
    QTest::mousePress(list.viewport(), Qt::RightButton, Qt::NoModifier, row1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(prompts.shown().empty());
}

// Each row style draws both lists its own way; an empty library leaves the
// library list's place to the window's ground.
TEST_F(LibrarianListsTest, BothListsInTheThreeRowStylesAndAnEmptyLibrary)
{
    // Thirty library records are filled before the window opens.
    fillCategory(0, 30, "Library ");
    P_BANKWindow& w = open();
    std::vector<QImage> styles;
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        NewLibrary_Module::Change_List_View_Mode(mode);
        w.PrgGrid()->clearSelection();
        w.PrgGrid()->item(2)->setSelected(true);
        w.PrgGrid()->item(3)->setSelected(true);
        w.LibGrid()->setListIndex(1);
        const QImage image = w.grab().toImage();
        // The window grab is 1020 wide and 760 high below its content top.
        EXPECT_EQ(image.size(), QSize(1020, 760 + w.contentTop()));
        // Each style must differ from every earlier one inside both list areas.
        for (const QImage& other : styles) {
            EXPECT_NE(image.copy(w.PrgGrid()->geometry()), other.copy(w.PrgGrid()->geometry()));
            EXPECT_NE(image.copy(w.LibGrid()->geometry()), other.copy(w.LibGrid()->geometry()));
        }
        styles.push_back(image);
    }
    lib().ClearAll();
    w.DISPLAY_CATS();
    EXPECT_FALSE(w.LibGrid()->isVisible());
    const QImage empty = w.grab().toImage();
    // With no records the list is hidden, and its place shows the ground colour 0x282828.
    EXPECT_EQ(empty.pixel(w.LibGrid()->x() + 100, w.LibGrid()->y() + 100), qRgb(0x28, 0x28, 0x28));
}
