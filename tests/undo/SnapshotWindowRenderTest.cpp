/*
 * Builds the snapshot window through the main window's own menu commands: three programs taken
 * from slot 0 are each added as a snapshot, the list is opened, and the second row is clicked. The
 * window as then shown must match the stored "snapshot-window" picture.
 */
#include "InstrumentContents.h"
#include "MainWindowRenderFixture.h"
#include "RenderComparison.h"

#include "editor/EditXWindow.h"
#include "undo/SNAPWindow.h"

#include <QTableWidget>
#include <QTest>

namespace {

using SnapshotWindowRender = MainWindowRender;

TEST_F(SnapshotWindowRender, TheWindowWithThreeSnapshotsOneChosenLooksAsStored)
{
    EditXWindow& window = startEditorAndWaitForTheMenus();
    // Each pass puts the slot image for program 2, 17 or 40 into the edit buffer before adding it,
    // so the rows hold three different programs in that order.
    for (int program : { 2, 17, 40 }) {
        receiveIntoEditBuffer(InstrumentContents::slotImage(0, program));
        choose(window, u"SnapShotAddSnapshot");
    }
    choose(window, u"SnapShotViewSnapShots");
    QWidget* shownSnapshots = theOtherShownWindow();
    // Opening the list must bring up the single snapshots window as the one other window shown.
    ASSERT_EQ(shownSnapshots, &SNAP());
    // The second chosen with a click on its name.
    QTableWidget& list = SNAP().SnGrid();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(1, 1)).center());
    EXPECT_TRUE(RenderComparison::matchesStored(shown(SNAP()), QStringLiteral("snapshot-window")));
}

} // namespace
