// The snapshot store on its own and with the library clipboard.
#include "SnapshotTestFixture.h"
#include "library/core/Library_Class.h"
#include "sysex/QSnapShots.h"
#include "undo/SNAPWindow.h"

#include <QTableWidget>

namespace {

using SnapshotStore = SnapshotTest;

TZ_program& snapshot(std::int64_t index)
{
    // .at throws for an index past the end. The reference lets a test change the stored snapshot
    // itself.
    return *QSnapShots::SnapPrg.at(static_cast<std::size_t>(index));
}

} // namespace

TEST_F(SnapshotStore, EverySnapshotIsACopyOfItsOwn)
{
    TZ_program held = program("Held");
    // The same program is added three times. Each copy is then renamed on its own to show that
    // none is shared.
    for (int k = 0; k < 3; ++k)
        QSnapShots::AddSnapShot(held);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 3);

    // The program given, and each snapshot, change alone.
    held.SetNameA("Changed Later");
    snapshot(1).SetNameA("Second Only");
    EXPECT_EQ(snapshot(0).trimName(), "Held");
    EXPECT_EQ(snapshot(1).trimName(), "Second Only");
    EXPECT_EQ(snapshot(2).trimName(), "Held");
    EXPECT_EQ(held.trimName(), "Changed Later");
}

TEST_F(SnapshotStore, AShortImageIsKeptAsGivenButIsNoValidSnapshot)
{
    TZ_program shortOne;
    shortOne.SetData(TZ_program::Image(1000, 9));
    QSnapShots::AddSnapShot(shortOne);

    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(snapshot(0).Data->size(), 1000u);
    // A short image is stored but not returned as valid. Indices past the end and negative ones
    // also give null.
    EXPECT_EQ(QSnapShots::validSnapshot(0), nullptr);

    QSnapShots::AddSnapShot(program("Whole"));
    EXPECT_NE(QSnapShots::validSnapshot(1), nullptr);
    EXPECT_EQ(QSnapShots::validSnapshot(2), nullptr);
    EXPECT_EQ(QSnapShots::validSnapshot(-1), nullptr);
}

TEST_F(SnapshotStore, ClearingStartsTheNumbersAgainAndReleasesTheOldEntries)
{
    addSnapshots({ "One", "Two", "Three" });
    // Clear empties the store, so the next snapshot added is number 1 again.
    QSnapShots::Clear();
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_TRUE(QSnapShots::SnapPrg.empty());
    // A cleared entry is no snapshot, whatever still points at it.
    EXPECT_EQ(QSnapShots::validSnapshot(1), nullptr);

    QSnapShots::AddSnapShot(program("Again"));
    EXPECT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(snapshot(0).trimName(), "Again");
}

TEST_F(SnapshotStore, PastingTwiceAppendsTheClipboardTwiceAndKeepsIt)
{
    Library_Class& library = *NewLibrary_Module::PLIB;
    // Four programs go to the library clipboard before pasting.
    library.copy_Add_Programs({ program("A"), program("B"), program("C"), program("D") }, true);

    library.copy_PasteToSnaps();
    library.copy_PasteToSnaps();

    // Each paste appends all four in order, and the clipboard still holds four afterwards.
    ASSERT_EQ(QSnapShots::SnapPrgCount, 8);
    std::vector<std::string> names;
    for (std::int64_t k = 0; k < 8; ++k)
        names.push_back(snapshot(k).trimName());
    EXPECT_EQ(names, (std::vector<std::string> { "A", "B", "C", "D", "A", "B", "C", "D" }));
    ASSERT_EQ(library.COPY_COUNT(), 4);
    // The clipboard holds copies: a pasted snapshot renamed leaves it alone.
    snapshot(0).SetNameA("Renamed");
    EXPECT_EQ(library.COPY.front().trimName(), "A");
}

TEST_F(SnapshotStore, SnapshotsAddedBeforeTheWindowGetTheirRowsWhenItOpensOnce)
{
    addSnapshots({ "Early 1", "Early 2" });
    // The window does not exist yet, so the rows must come from the snapshots already stored when
    // it opens.
    EXPECT_FALSE(SNAPWindow::exists());

    SNAPWindow& window = openWindow();
    ASSERT_EQ(window.SnGrid().rowCount(), 2);
    addSnapshots({ "Late 3" });
    ASSERT_EQ(window.SnGrid().rowCount(), 3);
    // The number column is 1-based, and a snapshot added later continues the numbering.
    EXPECT_EQ(cellText(window, 0, SNAPWindow::kNumberColumn), "1");
    EXPECT_EQ(cellText(window, 0, SNAPWindow::kProgramColumn).trimmed(), "Early 1");
    EXPECT_EQ(cellText(window, 2, SNAPWindow::kNumberColumn), "3");
    EXPECT_EQ(cellText(window, 2, SNAPWindow::kProgramColumn).trimmed(), "Late 3");
}
