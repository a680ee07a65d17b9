// The snapshots window as it is drawn, in the light and the dark appearance.
#include "SnapshotTestFixture.h"
#include "TestPictures.h"
#include "undo/SNAPWindow.h"
#include "undo/SendPictureArtwork.h"
#include "undo/SnapshotListDelegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>

namespace {

using SnapshotLook = SnapshotTest;

// Whether a pixel of the rectangle has the colour, give or take the
// smoothing of the glyphs' edges.
bool holds(const QImage& image, const QRect& box, QRgb colour)
{
    // The tolerance applies per channel. A pixel of (0x70, 0x80, 0x90) matches a colour of (0x80,
    // 0x80, 0x80), since the differences are 16, 0 and 16.
    constexpr int kTolerance = 24;
    // QRect's right and bottom are inclusive, so the loops cover the whole cell. An empty
    // rectangle returns false.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(colour)) <= kTolerance
                && std::abs(qGreen(pixel) - qGreen(colour)) <= kTolerance
                && std::abs(qBlue(pixel) - qBlue(colour)) <= kTolerance)
                return true;
        }
    }
    return false;
}

// A cell's rectangle in the window's picture.
QRect cellBox(SNAPWindow& window, int row, int column)
{
    QTableWidget& grid = window.SnGrid();
    const QRect inList = grid.visualRect(grid.model()->index(row, column));
    // visualRect is in viewport coordinates. Shifting it by the viewport's position in the window
    // makes it index the grabbed window picture.
    return inList.translated(grid.viewport()->mapTo(&window, QPoint(0, 0)));
}

QImage grab(SNAPWindow& window)
{
    // Pending events are processed first so the grab shows the current state. RGB32 lets pixels be
    // compared with their alpha masked off.
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(SnapshotLook, LightAppearanceStripesColoursAndSendPictures)
{
    addSnapshots({ "Warm Pad", "Acid Line", "Big Brass" });
    SNAPWindow& window = openWindow();
    window.SnGrid().selectRow(1);
    const QImage image = grab(window);
    TestPictures::save(image, "snapshots-light", 2);

    EXPECT_EQ(image.size(), QSize(387, 389));
    // In the light appearance the bottom-right corner is black. The dark test finds the window
    // colour there instead.
    EXPECT_EQ(image.pixel(386, 388) & 0xFFFFFF, 0x000000u);
    // Stripes on the rows and on below the last one, the selected row
    // highlighted instead.
    const QRect lastCategory = cellBox(window, 2, SNAPWindow::kCategoryColumn);
    // Rows 2 and 0 are both even rows. Row 1 is selected, so it is checked only for its text.
    EXPECT_EQ(image.pixel(lastCategory.right() - 3, lastCategory.top() + 1) & 0xFFFFFF, SnapshotListDelegate::kEvenRow);
    const QRect firstCategory = cellBox(window, 0, SNAPWindow::kCategoryColumn);
    EXPECT_EQ(
        image.pixel(firstCategory.right() - 3, firstCategory.top() + 1) & 0xFFFFFF, SnapshotListDelegate::kEvenRow);
    // 5 px under the last row lies in the odd stripe drawn past the rows, and 20 px further down
    // lies the next even one.
    const QPoint belowRows = lastCategory.bottomLeft() + QPoint(30, 5);
    EXPECT_EQ(image.pixel(belowRows) & 0xFFFFFF, SnapshotListDelegate::kOddRow);
    EXPECT_EQ(image.pixel(belowRows + QPoint(0, 20)) & 0xFFFFFF, SnapshotListDelegate::kEvenRow);
    // Texts in their colours; the selected row's in black.
    EXPECT_TRUE(holds(image, cellBox(window, 0, 0), SnapshotListDelegate::kNumberText));
    EXPECT_TRUE(holds(image, cellBox(window, 0, 1), SnapshotListDelegate::kProgramText));
    EXPECT_TRUE(holds(image, cellBox(window, 2, 2), SnapshotListDelegate::kCategoryText));
    // The selected row's number is not drawn in the number colour.
    EXPECT_FALSE(holds(image, cellBox(window, 1, 0), SnapshotListDelegate::kNumberText));
    EXPECT_TRUE(holds(image, cellBox(window, 1, 1), 0x000000));
    // The send picture at (2, 2) of each Send cell, not below the rows.
    const QImage send = SendPictureArtwork::picture().convertToFormat(QImage::Format_RGB32);
    // The picture's centre pixel must appear at the same spot inside each Send cell, offset by (2,
    // 2).
    const QPoint middle(SendPictureArtwork::kWidth / 2, SendPictureArtwork::kHeight / 2);
    for (const int row : { 0, 2 }) {
        const QPoint at = cellBox(window, row, SNAPWindow::kSendColumn).topLeft() + QPoint(2, 2);
        EXPECT_EQ(image.pixel(at + middle), send.pixel(middle)) << row;
    }
    // 22 px down from the last Send cell lies below the rows, where only the stripe is drawn.
    const QPoint belowSend = cellBox(window, 2, SNAPWindow::kSendColumn).topLeft() + QPoint(2, 22);
    EXPECT_EQ(image.pixel(belowSend + middle) & 0xFFFFFF, SnapshotListDelegate::kOddRow);

    // Cleared: stripes stay, pictures go.
    prompts.expectPopUpMenu(3);
    window.PushFile().click();
    const QImage cleared = grab(window);
    TestPictures::save(cleared, "snapshots-light-cleared");
    EXPECT_EQ(
        cleared.pixel(firstCategory.right() - 3, firstCategory.top() + 1) & 0xFFFFFF, SnapshotListDelegate::kEvenRow);
    const QPoint firstSend = cellBox(window, 0, SNAPWindow::kSendColumn).topLeft();
    // After clearing, no pixel in the first Send cell's area has the picture's centre colour.
    EXPECT_FALSE(holds(cleared, QRect(firstSend, QSize(55, 60)), send.pixel(middle)));
}

TEST_F(SnapshotLook, DarkAppearanceKeepsTheStandardBackgroundWithColouredColumns)
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    QApplication::setPalette(dark);
    addSnapshots({ "Warm Pad", "Acid Line" });
    SNAPWindow& window = openWindow();
    window.SnGrid().selectRow(1);
    const QImage image = grab(window);
    TestPictures::save(image, "snapshots-dark", 2);

    // The window's corner takes the palette's Window colour.
    EXPECT_EQ(image.pixel(386, 388) & 0xFFFFFF, 0x303030u);
    const QRect category = cellBox(window, 0, SNAPWindow::kCategoryColumn);
    // Cells show the palette's Base colour rather than the light stripes.
    EXPECT_EQ(image.pixel(category.right() - 3, category.top() + 1) & 0xFFFFFF, 0x202020u);
    for (const int row : { 0, 1 }) {
        EXPECT_TRUE(holds(image, cellBox(window, row, 0), SnapshotListDelegate::kNumberText)) << row;
        EXPECT_TRUE(holds(image, cellBox(window, row, 2), SnapshotListDelegate::kCategoryText)) << row;
    }
    // Program text takes the palette's Text colour, while number and category keep their own
    // colours in both rows.
    EXPECT_TRUE(holds(image, cellBox(window, 0, 1), 0xE0E0E0));
}
