// The snapshots window: its layout, row clicks, buttons, renaming, menus and
// the wrong input it must ignore.
#include "SnapshotTestFixture.h"
#include "base/WindowState.h"
#include "editor/EditXWindow.h"
#include "library/core/Library_Class.h"
#include "midi/EditorChannel.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "shell/OneShotTimer.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"
#include "undo/SnapshotHooks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using SnapshotWindow = SnapshotTest;

// The length of one snapshot dump as the window sends it; the tests find 0xF0 at its first byte
// and 0xF7 at its last, and anything sent after it is the run of All Notes Off.
constexpr std::size_t kDumpLength = 1182;

TZ_program& snapshot(std::int64_t index)
{
    // Converts the window's signed index to the store's size type; at() throws std::out_of_range
    // past the end, and the stored pointer is dereferenced as it is.
    return *QSnapShots::SnapPrg.at(static_cast<std::size_t>(index));
}

// The sixteen All Notes Off as one run of bytes.
SnapshotTest::Bytes silence()
{
    // Joins the messages in the order allNotesOff gives them, lowest channel first, so the result
    // compares directly with the tail of a send: sixteen three-byte messages, 48 bytes.
    SnapshotTest::Bytes bytes;
    for (const SnapshotTest::Bytes& message : SnapshotTest::allNotesOff())
        bytes.insert(bytes.end(), message.begin(), message.end());
    return bytes;
}

QString name20(const std::string& name)
{
    // Pads with spaces to exactly 20 characters and cuts longer text, the width the status line
    // and menu labels use: "Fifth Snapshot" (14 characters) gains six spaces.
    return QString::fromStdString(name).leftJustified(20, QLatin1Char(' '), true);
}

// Where the window's rename went: the program handed over and its index.
struct RenameCalls {
    RenameCalls()
    {
        // The lambda captures this object, so the object must stay where it is for as long as the
        // window may call the hook.
        SnapshotHooks::renameSnapshot
            = [this](TZ_program& program, std::int64_t index) { calls.emplace_back(&program, index); };
    }
    // Clearing the hook on destruction keeps later calls from reaching a destroyed object; with no
    // hook the window renames nothing.
    ~RenameCalls() { SnapshotHooks::renameSnapshot = nullptr; }
    std::vector<std::pair<TZ_program*, std::int64_t>> calls;
};

} // namespace

TEST_F(SnapshotWindow, OpensAtItsSizeWithItsControlsInPlace)
{
    SNAPWindow& window = openWindow();
    EXPECT_EQ(window.windowTitle(), "Snapshots");
    EXPECT_EQ(window.size(), QSize(387, 389));
    EXPECT_EQ(window.minimumSize(), QSize(387, 312));
    EXPECT_EQ(window.maximumSize(), QSize(387, 32000));
    QTableWidget& grid = window.SnGrid();
    EXPECT_EQ(grid.geometry(), QRect(8, 27, 371, 355));
    EXPECT_EQ(window.PushFile().geometry(), QRect(8, 3, 60, 18));
    EXPECT_EQ(window.Stat().geometry(), QRect(80, 1, 172, 20));
    EXPECT_EQ(window.PushEdit().geometry(), QRect(256, 3, 56, 20));
    EXPECT_EQ(window.PushSend().geometry(), QRect(322, 3, 56, 20));
    EXPECT_EQ(window.Stat().text(), "-");
    EXPECT_EQ(window.Stat().palette().color(QPalette::WindowText), QColor(0xFFFFFF));
    EXPECT_TRUE(window.PushSend().isDefault());
    EXPECT_EQ(window.PushFile().focusPolicy(), Qt::NoFocus);

    QStringList headings;
    for (int column = 0; column < grid.columnCount(); ++column)
        headings << grid.horizontalHeaderItem(column)->text();
    EXPECT_EQ(headings, (QStringList { "No.", "Program", "Category", "Send" }));
    EXPECT_EQ(grid.columnWidth(0), 38);
    EXPECT_EQ(grid.columnWidth(1), 160);
    EXPECT_EQ(grid.columnWidth(3), 55);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 20);
    // -1 means no snapshot is current; a click on a row sets it to that row's index.
    EXPECT_EQ(window.CurSnap, -1);
    EXPECT_EQ(Declaration_Module::Win_Open_SN, 1);

    // Only the height can change; the grid follows it while its width stays at 371.
    window.resize(387, 620);
    EXPECT_EQ(grid.size(), QSize(371, 579));
}

TEST_F(SnapshotWindow, AHeadingClickNeverReordersTheRows)
{
    addSnapshots({ "Zulu", "Alpha", "Mike" });
    SNAPWindow& window = openWindow();
    QHeaderView& heading = *window.SnGrid().horizontalHeader();
    // Each heading is clicked five pixels into its section and half-way down, so all four columns
    // get one click.
    for (int column = 0; column < 4; ++column)
        QTest::mouseClick(heading.viewport(), Qt::LeftButton, {},
            QPoint(heading.sectionViewportPosition(column) + 5, heading.height() / 2));
    // The rows keep the order the snapshots were added in, not an alphabetical one.
    EXPECT_EQ(cellText(window, 0, 1).trimmed(), "Zulu");
    EXPECT_EQ(cellText(window, 1, 1).trimmed(), "Alpha");
    EXPECT_EQ(cellText(window, 2, 1).trimmed(), "Mike");
}

TEST_F(SnapshotWindow, ClosingHidesAndTheListStaysInStep)
{
    addSnapshots({ "One", "Two" });
    SNAPWindow& window = openWindow();
    clickCell(window, 1, SNAPWindow::kNumberColumn);
    const QTableWidgetItem* firstRow = window.SnGrid().item(0, 0);

    // close() returns false because the close is refused: the window is only hidden, and the
    // single instance keeps its rows and its current snapshot.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(SNAPWindow::exists());
    EXPECT_FALSE(window.isVisible());
    addSnapshots({ "While Hidden" });
    // Showing again reuses that instance, so the snapshot added while it was hidden must already
    // be in its list.
    SNAPWindow::showSnapshots();

    EXPECT_EQ(&SNAP(), &window);
    EXPECT_TRUE(window.isVisible());
    // No second fill: the same rows, and the new one once.
    EXPECT_EQ(window.SnGrid().item(0, 0), firstRow);
    ASSERT_EQ(window.SnGrid().rowCount(), 3);
    EXPECT_EQ(cellText(window, 2, 1).trimmed(), "While Hidden");
    EXPECT_EQ(window.CurSnap, 1);
}

TEST_F(SnapshotWindow, TheSendCellSendsTheSnapshotThenSilencesEveryChannel)
{
    Key_Piano_Module::MIDI_CH = 0;
    addSnapshots({ "S1", "S2", "S3", "S4", "Fifth Snapshot" });
    SNAPWindow& window = openWindow();
    world.clearRecord();

    // Row 4 is the fifth snapshot; a click in its Send column makes it current, loads it into the
    // edit buffer, sends its dump and then the 48 bytes of silence.
    clickCell(window, 4, SNAPWindow::kSendColumn);

    EXPECT_EQ(window.Stat().text(), "Sent: " + name20("Fifth Snapshot"));
    EXPECT_EQ(window.CurSnap, 4);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Data, snapshot(4).Data);
    const Bytes bytes = world.sentBytes();
    ASSERT_EQ(bytes.size(), kDumpLength + 16 * 3);
    EXPECT_EQ(bytes.front(), 0xF0);
    EXPECT_EQ(bytes[kDumpLength - 1], 0xF7);
    EXPECT_EQ(Bytes(bytes.begin() + kDumpLength, bytes.end()), silence());

    // The status text is cleared by a timer; firing it by hand empties the line without waiting.
    ASSERT_TRUE(window.TimerStat().isActive());
    window.TimerStat().fire();
    EXPECT_EQ(window.Stat().text(), "");
}

TEST_F(SnapshotWindow, TheNumberAndProgramCellsOnlySilence)
{
    addSnapshots({ "One", "Two" });
    SNAPWindow& window = openWindow();
    for (const int column : { SNAPWindow::kNumberColumn, SNAPWindow::kProgramColumn }) {
        world.clearRecord();
        clickCell(window, 1, column);
        // Either column sends only the All Notes Off run and makes the row current, leaving the
        // status line at its dash.
        EXPECT_EQ(sent(), allNotesOff()) << column;
        EXPECT_EQ(window.CurSnap, 1);
        EXPECT_EQ(window.Stat().text(), "-");
    }
}

TEST_F(SnapshotWindow, TheCategoryCellRecategorisesOrChangesNothing)
{
    addSnapshots({ "One", "Two" });
    SNAPWindow& window = openWindow();

    // The scripted prompt picks entry 17 of the category tree; byte 106 of the snapshot takes that
    // value and the cell shows its name.
    prompts.expectPopUpMenuTree(17);
    clickCell(window, 1, SNAPWindow::kCategoryColumn);
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.shown().back().items.size(), 26);
    EXPECT_EQ(snapshot(1).Data->at(106), 17);
    EXPECT_EQ(cellText(window, 1, SNAPWindow::kCategoryColumn), "Vox");

    // Dismissing the tree leaves the category as it was, yet the click still silences every
    // channel.
    prompts.expectPopUpMenuTree(Prompts::kNoChoice);
    world.clearRecord();
    clickCell(window, 1, SNAPWindow::kCategoryColumn);
    EXPECT_EQ(snapshot(1).Data->at(106), 17);
    EXPECT_EQ(cellText(window, 1, SNAPWindow::kCategoryColumn), "Vox");
    EXPECT_EQ(sent(), allNotesOff());
}

TEST_F(SnapshotWindow, TheSendButtonSendsTheSelectedSnapshotWithoutSilenceOrTimer)
{
    addSnapshots({ "One", "Two", "Third" });
    SNAPWindow& window = openWindow();
    world.clearRecord();

    // Before any row was chosen it does nothing.
    window.SnGrid().selectRow(2);
    // A selected row is not enough: with CurSnap at -1 the Send button sends nothing.
    window.CurSnap = -1;
    window.PushSend().click();
    EXPECT_TRUE(sent().empty());

    clickCell(window, 2, SNAPWindow::kNumberColumn);
    world.clearRecord();
    // Once row 2 is current the button sends the dump alone, kDumpLength bytes with no silence
    // after, and starts no timer to clear the status, unlike the Send cell.
    window.PushSend().click();
    EXPECT_EQ(window.Stat().text(), "Sent: " + name20("Third"));
    EXPECT_EQ(world.sentBytes().size(), kDumpLength);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Data, snapshot(2).Data);
    EXPECT_FALSE(window.TimerStat().isActive());
}

TEST_F(SnapshotWindow, TheEditButtonOpensTheSelectedRowInTheEditor)
{
    addSnapshots({ "One", "Two", "Three" });
    SNAPWindow& window = openWindow();
    world.clearRecord();

    window.SnGrid().clearSelection();
    // With no row selected the Edit button neither sends nor hides the window.
    window.PushEdit().click();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(window.isVisible());

    window.SnGrid().selectRow(1);
    window.CurSnap = 0; // the row decides, not the current snapshot
    world.clearRecord();
    // The main window exists, as after start-up, hidden until the command
    // brings it back.
    EditX().hide();
    // The selected row 1 is sent and loaded into the edit buffer, the snapshots window hides and
    // the main window shows again.
    window.PushEdit().click();
    EXPECT_EQ(world.sentBytes().size(), kDumpLength);
    EXPECT_EQ(Declaration_Module::EVL_EDIT.Data, snapshot(1).Data);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(EditX().isVisible());
    // Drops the main window that this test made visible.
    EditXWindow::discard();
}

TEST_F(SnapshotWindow, TypingInTheProgramCellRenamesAtEachKeystroke)
{
    addSnapshots({ "One", "Two", "Three", "Four" });
    SNAPWindow& window = openWindow();
    // The window is active and the grid holds focus, as after a user's click, before the double
    // click opens an editor in the Program cell.
    QApplication::setActiveWindow(&window);
    window.SnGrid().setFocus();
    doubleClickCell(window, 3, SNAPWindow::kProgramColumn);
    auto* editor = qobject_cast<QLineEdit*>(window.SnGrid().indexWidget(window.SnGrid().model()->index(3, 1)));
    ASSERT_NE(editor, nullptr);
    // lastrow holds the row being edited, the row the end of editing works on.
    EXPECT_EQ(window.lastrow, 3);

    editor->selectAll();
    // 23 characters, one of them outside 7-bit text.
    QTest::keyClicks(editor, "Twenty Thr");
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xE9)));
    // Each keystroke renames at once, so right after the ten letters and é the stored name has a
    // question mark for é and spaces up to 20 characters.
    QApplication::sendEvent(editor, &accented);
    EXPECT_EQ(snapshot(3).Name(), "Twenty Thr?         ");
    QTest::keyClicks(editor, "e Letters ab");
    const QString typed = QStringLiteral("Twenty Thr") + QChar(0xE9) + QStringLiteral("e Letters ab");
    EXPECT_EQ(typed.size(), 23);
    // Of the 23 typed characters the stored name keeps 20: "Twenty Thr" (10), the question mark
    // (1) and "e Letters" (9); the final " ab" is cut.
    EXPECT_EQ(snapshot(3).Name(), "Twenty Thr?e Letters");

    // Focus elsewhere ends the edit: the cell shows the text as typed and is
    // a plain cell again.
    window.PushSend().setFocus();
    QApplication::processEvents();
    // The cell keeps all 23 characters with é, while the snapshot keeps its 20-character name.
    EXPECT_EQ(cellText(window, 3, 1), typed);
    EXPECT_FALSE(window.SnGrid().item(3, 1)->flags() & Qt::ItemIsEditable);

    // The rename dialog then gets the snapshot with its stored name.
    RenameCalls renames;
    window.CurSnap = 3;
    // With CurSnap at 3 the hook gets snapshot 3 itself, carrying the name the keystrokes stored
    // rather than the cell's text.
    window.mnuRename();
    ASSERT_EQ(renames.calls.size(), 1u);
    EXPECT_EQ(renames.calls[0].first, &snapshot(3));
    EXPECT_EQ(renames.calls[0].first->Name(), "Twenty Thr?e Letters");
}

TEST_F(SnapshotWindow, RenameHandsTheCurrentSnapshotToTheProgramRenameDialog)
{
    addSnapshots({ "One", "Two" });
    SNAPWindow& window = openWindow();
    RenameCalls renames;
    // Nothing is current before a click.
    window.mnuRename();
    EXPECT_TRUE(renames.calls.empty());

    clickCell(window, 1, SNAPWindow::kNumberColumn);
    prompts.expectPopUpMenu(2);
    // Entry 2 of the contextual menu, after Copy and Paste, is Rename; it hands over the current
    // snapshot together with its index.
    window.SnGrid_ConstructContextualMenu({ 10, 10 });
    ASSERT_EQ(renames.calls.size(), 1u);
    EXPECT_EQ(renames.calls[0], std::make_pair(&snapshot(1), std::int64_t { 1 }));

    // Without the dialog above it the window renames nothing and fails nowhere.
    SnapshotHooks::renameSnapshot = nullptr;
    window.mnuRename();
    EXPECT_EQ(snapshot(1).trimName(), "Two");
}

TEST_F(SnapshotWindow, ContextMenuTextsFollowTheCurrentSnapshotAndTheClipboard)
{
    std::vector<std::string> names;
    // A hundred named snapshots, then a 101st whose 1000-byte image is not a whole program, so
    // index 100 gives the unlabelled texts.
    for (int k = 1; k <= 100; ++k)
        names.push_back("Snap " + std::to_string(k));
    addSnapshots(names);
    TZ_program shortOne;
    shortOne.SetData(TZ_program::Image(1000, 0));
    QSnapShots::AddSnapShot(shortOne);
    SNAPWindow& window = openWindow();
    Library_Class& library = *NewLibrary_Module::PLIB;

    struct Case {
        std::int64_t current;
        std::vector<std::string> clipboard;
        QStringList items;
    };
    const std::vector<Case> cases = {
        { 8, { "A", "B", "C", "D" },
            { "Copy 09 " + name20("Snap 9"), "Paste A ... D", "Rename 09 " + name20("Snap 9") } },
        { 99, { "A" }, { "Copy 100 " + name20("Snap 100"), "Paste A", "Rename 100 " + name20("Snap 100") } },
        { 0, { "A", "B" }, { "Copy 01 " + name20("Snap 1"), "Paste A and B", "Rename 01 " + name20("Snap 1") } },
        { 4, {}, { "Copy 05 " + name20("Snap 5"), "Paste", "Rename 05 " + name20("Snap 5") } },
        // Not a whole program: no label.
        { 100, {}, { "Copy", "Paste", "Rename" } },
    };
    for (const Case& c : cases) {
        std::vector<TZ_program> programs;
        for (const std::string& name : c.clipboard)
            programs.push_back(program(name));
        // Each case replaces the clipboard with its own programs; the second case showing only
        // "Paste A" proves the earlier four are gone.
        library.copy_Add_Programs(programs, true);
        window.CurSnap = c.current;
        // Labels number the current snapshot from one with at least two digits: 8 gives 09, 99
        // gives 100. Paste names a single program, joins two with "and", spans more as first ...
        // last, and stays bare when the clipboard is empty.
        EXPECT_EQ(window.contextMenuItems(), c.items) << c.current;
    }
}

TEST_F(SnapshotWindow, CopyThenPasteAppendsTheSelectedSnapshot)
{
    addSnapshots({ "One", "Two", "Three" });
    SNAPWindow& window = openWindow();
    // A contextual click makes the row current and selects it.
    QTest::mouseClick(window.SnGrid().viewport(), Qt::RightButton, {}, cellCentre(window, 1, 1));
    EXPECT_EQ(window.CurSnap, 1);
    EXPECT_EQ(window.SnGrid().selectedItems().front()->row(), 1);

    // Entry 0 copies the current snapshot to the clipboard; entry 1 then pastes it.
    prompts.expectPopUpMenu(0);
    window.SnGrid_ConstructContextualMenu({ 10, 10 });
    prompts.expectPopUpMenu(1);
    window.SnGrid_ConstructContextualMenu({ 10, 10 });

    // The paste appends: three snapshots become four, the copy of Two at index 3 is a separate
    // program object with equal Data, and the list numbers it 4.
    ASSERT_EQ(QSnapShots::SnapPrgCount, 4);
    EXPECT_EQ(snapshot(3).Data, snapshot(1).Data);
    EXPECT_NE(&snapshot(3), &snapshot(1));
    ASSERT_EQ(window.SnGrid().rowCount(), 4);
    EXPECT_EQ(cellText(window, 3, 0), "4");
    EXPECT_EQ(cellText(window, 3, 1).trimmed(), "Two");
}

TEST_F(SnapshotWindow, ClearTheListEmptiesItAtOnce)
{
    addSnapshots({ "One", "Two", "Three" });
    SNAPWindow& window = openWindow();
    clickCell(window, 2, SNAPWindow::kNumberColumn);
    // lastrow is set to 2 as if that row were being edited, so the end of editing below refers to
    // a row that clearing removes.
    window.lastrow = 2;

    // Entry 3 of the File menu is "Clear the list"; entry 2 is the separator.
    prompts.expectPopUpMenu(3);
    window.PushFile().click();
    EXPECT_EQ(prompts.shown().back().items, SNAPWindow::fileMenuItems());
    EXPECT_EQ(SNAPWindow::fileMenuItems(), (QStringList { "Save Programs", "Load Programs", "-", "Clear the list" }));
    // The store and the grid empty together, with no further prompt scripted.
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_EQ(window.SnGrid().rowCount(), 0);

    // What was current went with the list: no menu, no rename, and the
    // edited row's end of editing does nothing.
    EXPECT_EQ(window.CurSnap, 2);
    EXPECT_TRUE(window.contextMenuItems().isEmpty());
    window.SnGrid_ConstructContextualMenu({ 10, 10 });
    RenameCalls renames;
    window.mnuRename();
    EXPECT_TRUE(renames.calls.empty());
    window.SnGrid_LostFocus();

    // A dismissed File menu does nothing.
    QSnapShots::AddSnapShot(program("New"));
    prompts.expectPopUpMenu(Prompts::kNoChoice);
    window.PushFile().click();
    EXPECT_EQ(window.SnGrid().rowCount(), 1);
    EXPECT_EQ(cellText(window, 0, 0), "1");
}

TEST_F(SnapshotWindow, ClicksDuringReceivedDataAndOnBrokenSnapshotsDoNothing)
{
    addSnapshots({ "One" });
    TZ_program shortOne;
    shortOne.SetData(TZ_program::Image(1000, 0));
    QSnapShots::AddSnapShot(shortOne);
    SNAPWindow& window = openWindow();
    world.clearRecord();

    {
        // While the guard is in scope every click on row 0 is ignored and does not even make the
        // row current; the guard ends with the block.
        Declarations::ReceivedDataGuard receiving;
        for (const int column : { 0, 1, 2, 3 })
            clickCell(window, 0, column);
        EXPECT_EQ(window.CurSnap, -1);
    }
    EXPECT_TRUE(sent().empty());

    // The broken one only becomes current: no send, no silence, no pop-up,
    // no editing, no copy.
    for (const int column : { 0, 1, 2, 3 })
        clickCell(window, 1, column);
    EXPECT_EQ(window.CurSnap, 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(window.Stat().text(), "-");
    // A double click on the broken row's Program cell opens no editor.
    doubleClickCell(window, 1, SNAPWindow::kProgramColumn);
    EXPECT_FALSE(window.SnGrid().item(1, 1)->flags() & Qt::ItemIsEditable);
    window.PushSend().click();
    window.PushEdit().click();
    EXPECT_TRUE(sent().empty());
    // The clipboard holds Kept beforehand, so a copy of the broken snapshot would show as a
    // changed count or name.
    NewLibrary_Module::PLIB->copy_Add_Programs({ program("Kept") }, true);
    window.mnuCopy();
    ASSERT_EQ(NewLibrary_Module::PLIB->COPY_COUNT(), 1);
    EXPECT_EQ(NewLibrary_Module::PLIB->COPY.front().trimName(), "Kept");
    RenameCalls renames;
    window.mnuRename();
    EXPECT_TRUE(renames.calls.empty());
}
