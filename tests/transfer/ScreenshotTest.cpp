// The Send and Transmit windows as the user sees them mid-transfer, saved
// for a person to look at and checked for size, ground and progress colour.
#include "TestPictures.h"
#include "TransferTestFixture.h"

#include "sysex/LibraryClipboardLink.h"
#include "transfer/TransmitWindow.h"
#include "transfer/Transmit_Support.h"
#include "transfer/WinPrgSend.h"
#include "transfer/WinPrgSend_supportModule.h"
#include "widgets/ArtPalette.h"

#include <QPushButton>

namespace {

using TransferScreenshot = TransferTest;

int pixelsOf(const QImage& image, QRgb colour, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
        }
    }
    return count;
}

// Pixels of the accent blue, as the style shades it.
int bluePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.blue() > 120 && colour.blue() > colour.red() + 60)
                ++count;
        }
    }
    return count;
}

// Text drawn in a light colour somewhere in the area.
bool hasLightText(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)).lightness() > 180)
                return true;
        }
    }
    return false;
}

TEST_F(TransferScreenshot, SendWindowInBothViewsWithListRows)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 80;
    for (int k = 0; k < 6; ++k)
        LibraryClipboardLink::current().copy_Add_OneProgram(
            programNamed("Glass Pad " + std::to_string(k), 40 + k), k == 0);
    QImage normal;
    QImage extended;
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        normal = window.grab().toImage();
        window.PushMORE().click();
        window.PushOK().click();
        runUntil(3 * 80);
        extended = window.grab().toImage();
        runUntil(10 * 80);
        window.ButDone().click();
    };
    WinPrgSend::EXE_PasteToProgramBank(10, 15, "Paste 6 programs to U-3: 11 ... 16 ?", "This will replace them.", 2);

    TestPictures::save(normal, "transfer-send-normal");
    TestPictures::save(extended, "transfer-send-extended");
    ASSERT_EQ(normal.size(), QSize(449, 90));
    ASSERT_EQ(extended.size(), QSize(449, 400));
    // The panel's ground, light lines, and the list holding rows.
    EXPECT_GT(pixelsOf(normal, ArtPalette::kPanelInterior, normal.rect()), 449 * 90 / 2);
    EXPECT_TRUE(hasLightText(normal, QRect(0, 5, 436, 17)));
    EXPECT_TRUE(hasLightText(normal, QRect(0, 32, 436, 18)));
    EXPECT_TRUE(hasLightText(extended, QRect(22, 151, 380, 60)));
    EXPECT_GT(TestPictures::colourCount(extended), 8);
}

TEST_F(TransferScreenshot, TransmitWindowMidBank)
{
    WinPrgSend_supportModule::TimerSpoolPeriod = 20;
    BankClass& bank = Transmit_Support::placeNew(6);
    for (int k = 0; k < 99; ++k)
        bank.PRG[static_cast<std::size_t>(k)] = programNamed("Strings " + std::to_string(k), 300 + k);
    QImage picture;
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<TransmitWindow&>(dialog);
        runUntil(49 * 20);
        picture = window.grab().toImage();
        window.PushClose().click();
        runUntilClosed();
    };
    M_TRN::ShowAndSend(0, { 6 }, { 6 }, true);

    TestPictures::save(picture, "transfer-transmit-mid-bank");
    ASSERT_EQ(picture.size(), QSize(425, 107));
    EXPECT_GT(pixelsOf(picture, ArtPalette::kPanelInterior, picture.rect()), 425 * 107 / 3);
    // Half the bar is filled in the accent blue.
    const int blue = bluePixels(picture, QRect(15, 32, 395, 20));
    EXPECT_GT(blue, 395 * 10 / 3);
    EXPECT_LT(blue, 395 * 20 * 2 / 3);
    EXPECT_TRUE(hasLightText(picture, QRect(15, 4, 395, 25)));
    EXPECT_TRUE(hasLightText(picture, QRect(15, 52, 395, 17)));
}

} // namespace
