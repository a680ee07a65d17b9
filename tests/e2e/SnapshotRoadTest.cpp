// A snapshot of the instrument's program, renamed in the snapshots window and
// sent back through its Send cell.
#include "EndToEndTest.h"
#include "model/Declaration_Module.h"
#include "shell/ModPop.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using SnapshotRoad = EndToEndTest;

// Maps a cell to the centre of its visual rectangle, in viewport coordinates, which is where the
// QTest mouse calls on grid.viewport() expect their point.
QPoint cellCentre(QTableWidget& grid, int row, int column)
{
    return grid.visualRect(grid.model()->index(row, column)).center();
}

TEST_F(SnapshotRoad, ARenamedSnapshotGoesBackToTheInstrumentBeforeTheSilence)
{
    startEditor();
    // The instrument moves to (2, 10), the editor loads that program and keeps it as snapshot 0,
    // then the instrument moves to (4, 4), so the check below proves the instrument no longer
    // holds the snapshot.
    instrumentTakesProgramSilently(2, 10);
    loadInstrumentsEditBuffer();
    ModPop::AccessPRO(ModPop::kAddSnapshot, 0, 0);
    instrumentTakesProgramSilently(4, 4);
    ASSERT_NE(instrument().editBuffer(), *QSnapShots::SnapPrg.at(0)->Data);

    ModPop::AccessPRO(ModPop::kSnapshotsWindow, 0, 0);
    SNAPWindow& window = SNAP();
    QTableWidget& grid = window.SnGrid();
    ASSERT_EQ(grid.rowCount(), 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, SNAPWindow::kProgramColumn));
    // The first click chooses the row and the double-click opens the in-place editor on the
    // program cell.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, SNAPWindow::kProgramColumn));
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, SNAPWindow::kProgramColumn)));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Kept Aside");
    // Focus leaves the line edit before the Send click, and the name check below expects the typed
    // text to be in snapshot 0 by then.
    window.PushSend().setFocus();
    // Clearing here makes the count below start with the send.
    instrument().clearReceived();

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(grid, 0, SNAPWindow::kSendColumn));

    const Bytes snapshot = *QSnapShots::SnapPrg.at(0)->Data;
    EXPECT_EQ(QSnapShots::SnapPrg.at(0)->trimName(), "Kept Aside");
    ASSERT_TRUE(waitFor([&] { return instrument().editBuffer() == snapshot; }));
    const Bytes lastSilence { 0xBF, 0x7B, 0x00 };
    // The wait ends once there are at least 17 messages, the last is controller 0x7B (All Notes
    // Off) on channel 16 (0xBF), and the one 17 from the end is longer than three bytes, so it is
    // the dump.
    ASSERT_TRUE(waitFor([&] {
        const std::vector<Bytes> now = instrument().received();
        return now.size() >= 17 && now.back() == lastSilence && now[now.size() - 17].size() > 3;
    }));
    std::vector<Bytes> received = instrument().received();
    // Over a real connection the silence of the click that chose the row can
    // arrive after the list was cleared; it comes before the send.
    while (received.size() > 17 && received.front().size() == 3 && received.front()[1] == 0x7B)
        received.erase(received.begin());
    // There are 17 messages: the dump, then one silence per channel.
    ASSERT_EQ(received.size(), 17u) << describe(received);
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        // For example, channel 0 gives 0xB0 at index 1 and channel 15 gives 0xBF at index 16.
        const Bytes silence { static_cast<std::uint8_t>(0xB0 + channel), 0x7B, 0x00 };
        EXPECT_EQ(received[1 + channel], silence) << int(channel);
    }
    // The editor's own edit buffer ends up holding the snapshot too.
    EXPECT_EQ(editorEditBuffer(), snapshot);
}

} // namespace
