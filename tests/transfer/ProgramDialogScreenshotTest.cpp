// The write and rename dialogs as the user sees them, checked for size, the
// list's cell ground and its text colours.
#include "ProgramDialogFixture.h"

#include "base/Prefer_Module.h"
#include "model/Declaration_Module.h"
#include "transfer/RenameDialog.h"
#include "transfer/WriteDialog.h"
#include "widgets/ZubBut.h"

#include <QApplication>
#include <QTableWidget>

namespace {

using ProgramDialogScreenshot = ProgramDialogTest;

// Counts the pixels in `area` whose RGB equals that of `colour`, masking both to the low 24 bits
// so alpha is ignored. QRect's right() and bottom() are inclusive, so QRect(20, 98, 368, 180)
// visits exactly 368 × 180 pixels.
int pixelsOf(const QImage& image, QRgb colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

// Fills bank 6 with programs, sets the button style, makes the dialog active, lets pending events
// run so layout and painting finish, and only then grabs the dialog as an image.
QImage writeDialogPicture()
{
    // The application's button style, as start-up sets it.
    Prefer_Module::ButStyle_app = ZubBut::kStyleApplication;
    // Slots 0 to 98 get the names "Program 1" to "Program 99", each with its own last argument, 70
    // + k.
    for (int k = 0; k < 99; ++k)
        ProgramDialogTest::putSlot(6, k, "Program " + std::to_string(k + 1), 1, 70 + static_cast<unsigned>(k));
    WriteDialog& dialog = writesnd();
    QApplication::setActiveWindow(&dialog);
    ProgramDialogTest::settle();
    return dialog.grab().toImage();
}

TEST_F(ProgramDialogScreenshot, WriteDialogInTheLightPalette)
{
    const QImage picture = writeDialogPicture();
    // The list rectangle below is fixed in dialog coordinates, so a picture of another size stops
    // the test here rather than giving misleading pixel counts.
    ASSERT_EQ(picture.size(), QSize(500, 294));
    const QRect list(20, 98, 368, 180);
    // More than a third of 368 × 180 pixels, that is more than 22080, must have this colour.
    EXPECT_GT(pixelsOf(picture, 0x0D1317, list), list.width() * list.height() / 3);
    // Each of the three colours must show more than 20 pixels, and std::hex makes a failure report
    // the colour in hex.
    for (const QRgb text : { 0xD3A412u, 0xFFFFFFu, 0x000000u })
        EXPECT_GT(pixelsOf(picture, text, list), 20) << std::hex << text;
}

TEST_F(ProgramDialogScreenshot, WriteDialogInTheDarkPalette)
{
    // Only Window and Text change. The test still wants the same colour over a third of the list,
    // but wants 0xB58B0F in it and no 0xD3A412, which the light test does expect.
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x202124));
    dark.setColor(QPalette::Text, QColor(0xE8EAED));
    QApplication::setPalette(dark);
    const QImage picture = writeDialogPicture();
    ASSERT_EQ(picture.size(), QSize(500, 294));
    const QRect list(20, 98, 368, 180);
    EXPECT_GT(pixelsOf(picture, 0x0D1317, list), list.width() * list.height() / 3);
    EXPECT_GT(pixelsOf(picture, 0xB58B0F, list), 20);
    EXPECT_EQ(pixelsOf(picture, 0xD3A412, list), 0);
}

TEST_F(ProgramDialogScreenshot, RenameDialogWithAndWithoutItsCategory)
{
    putSlot(3, 57, "Warm Pad", 24, 5);
    RenameDialog& dialog = renwin();
    // Opens the dialog for the program in slot (3, 57), passing its bank, its number and "BN".
    dialog.Set_Rename(*Declaration_Module::QVM_PROG[3][57], 3, 57, "BN");
    settle();
    const QImage withCategory = dialog.grab().toImage();
    // The first dialog is closed and events run before renwin() is called again for the phantom
    // case.
    dialog.close();
    settle();

    RenameDialog& phantom = renwin();
    phantom.Set_RenamePhan(0);
    settle();
    const QImage withoutCategory = phantom.grab().toImage();

    // Both pictures must share one size, because a single category rectangle is checked in each.
    for (const QImage* picture : { &withCategory, &withoutCategory })
        ASSERT_EQ(picture->size(), QSize(291, 101));
    // The category's name sits on its own light ground, which only the
    // first picture shows.
    const QRect category(163, 40, 108, 20);
    // More than half of 108 × 20, that is more than 1080 pixels, must show the light ground.
    EXPECT_GT(pixelsOf(withCategory, 0xE8E2C8, category), category.width() * category.height() / 2);
    EXPECT_EQ(pixelsOf(withoutCategory, 0xE8E2C8, category), 0);
}

} // namespace
