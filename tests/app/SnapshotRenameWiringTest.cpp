// The snapshots window renames through the program rename dialog, which lies
// above it, once start-up has connected the two.
#include "ShellTestFixture.h"
#include "app/EditorStartup.h"
#include "app/RealStartupSteps.h"
#include "model/TZ_program.h"
#include "sysex/QSnapShots.h"
#include "transfer/RenameDialog.h"
#include "undo/SNAPWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class SnapshotRenameWiring : public ShellTest {
protected:
    // Runs the real start-up so that the snapshots window and the rename dialog are connected,
    // then adds two snapshots and shows the window.
    SnapshotRenameWiring()
    {
        EditorStartup::startEditor(realSteps);
        // "  Second" keeps its leading spaces in the program; the dialog is expected to show it
        // trimmed.
        for (const char* name : { "First", "  Second" }) {
            TZ_program program;
            // A 1024-byte image of zeros and category 3; the category must survive a rename.
            program.SetData(TZ_program::Image(1024, 0));
            program.SetNameA(name);
            program.SetCat(3);
            QSnapShots::AddSnapShot(program);
        }
        SNAPWindow::showSnapshots();
    }
    // at() throws on an index past the end instead of reading out of range.
    static TZ_program& snapshot(std::size_t index) { return *QSnapShots::SnapPrg.at(index); }

    RealStartupSteps realSteps { QStringLiteral(AS1_RESOURCE_DIR) };
};

TEST_F(SnapshotRenameWiring, TheWindowsRenameOpensTheProgramDialogOnTheSnapshotAndItsOkRefillsTheRow)
{
    SNAPWindow& window = SNAP();
    // CurSnap picks the snapshot to rename; the dialog then carries Typex "SN" and ProgX 1.
    window.CurSnap = 1;
    window.mnuRename();
    ASSERT_TRUE(renameDialogExists());
    RenameDialog& dialog = renwin();
    EXPECT_EQ(dialog.Typex, "SN");
    EXPECT_EQ(dialog.ProgX, 1);
    EXPECT_EQ(dialog.EText().text(), "Second");

    dialog.EText().setText("Renamed");
    dialog.PushButton2().click();
    // Only the chosen snapshot's name changes. Its category and the other snapshot are kept, and
    // the grid row is refilled.
    EXPECT_EQ(snapshot(1).trimName(), "Renamed");
    EXPECT_EQ(snapshot(1).Cat(), 3);
    EXPECT_EQ(snapshot(0).trimName(), "First");
    EXPECT_EQ(window.SnGrid().item(1, SNAPWindow::kProgramColumn)->text().trimmed(), "Renamed");
}

TEST_F(SnapshotRenameWiring, ADialogLeftOpenOverAClearedListWritesNothing)
{
    SNAPWindow& window = SNAP();
    window.CurSnap = 0;
    window.mnuRename();
    ASSERT_TRUE(renameDialogExists());
    RenameDialog& dialog = renwin();

    // Answer 3 to the File button's pop-up menu, which here empties the snapshot list.
    prompts.expectPopUpMenu(3);
    window.PushFile().click();
    ASSERT_EQ(QSnapShots::SnapPrgCount, 0);
    dialog.EText().setText("Too Late");
    // OK on the dialog left open must neither write to a snapshot nor bring a row back.
    dialog.PushButton2().click();
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_EQ(window.SnGrid().rowCount(), 0);
}

} // namespace
