// The Send, Transmit and Receive windows mid-transfer, checked for size,
// ground, progress colour and where their lines of text stand.
#include "TransferTestFixture.h"

#include "InstrumentContents.h"
#include "InstrumentMessages.h"
#include "sysex/LibraryClipboardLink.h"
#include "sysex/RUD_MIDI_Module.h"
#include "transfer/ReceiveWindow.h"
#include "transfer/TransmitWindow.h"
#include "transfer/WinPrgSend.h"
#include "transfer/Window_Menus_Commands.h"
#include "transfer/core/Transmit_Support.h"
#include "transfer/core/WinPrgSend_supportModule.h"
#include "widgets/ArtPalette.h"

#include <QProgressBar>
#include <QPushButton>

namespace {

using TransferScreenshot = TransferTest;

// Walks each row from top to bottom with inclusive edges; QRect's right() and bottom() are the
// last pixel, so a 395x20 area tests exactly 7900 pixels.
int pixelsWhere(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& counts)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += counts(QColor(image.pixel(x, y))) ? 1 : 0;
    }
    return count;
}

int pixelsOf(const QImage& image, QRgb colour, const QRect& area)
{
    // Alpha is masked off on both sides, so only the red, green and blue bits must match.
    return pixelsWhere(
        image, area, [colour](const QColor& pixel) { return (pixel.rgb() & 0xFFFFFF) == (colour & 0xFFFFFF); });
}

// Pixels of the accent blue, as the style shades it.
int bluePixels(const QImage& image, const QRect& area)
{
    // Blue above 120 and more than 60 over red accepts shaded variants of the accent, not only one
    // exact colour.
    return pixelsWhere(
        image, area, [](const QColor& pixel) { return pixel.blue() > 120 && pixel.blue() > pixel.red() + 60; });
}

// Text drawn in a light colour somewhere in the area.
bool hasLightText(const QImage& image, const QRect& area)
{
    return pixelsWhere(image, area, [](const QColor& pixel) { return pixel.lightness() > 180; }) > 0;
}

// A window half-way through a bank: the panel's ground, the bar about half
// filled in the accent blue, and light text in the title and status lines.
void expectMidBank(const QImage& picture, QSize size, QRect bar, QRect title, QRect status)
{
    ASSERT_EQ(picture.size(), size);
    // More than a third of the whole window must be the panel interior colour; for 425x107 that is
    // over 15158 pixels.
    EXPECT_GT(pixelsOf(picture, ArtPalette::kPanelInterior, picture.rect()), size.width() * size.height() / 3);
    const int blue = bluePixels(picture, bar);
    // For a 395x20 bar the blue count must lie between 1316 and 5266 pixels, which a bar near half
    // full meets but an empty or full one does not.
    EXPECT_GT(blue, bar.width() * bar.height() / 6);
    EXPECT_LT(blue, bar.width() * bar.height() * 2 / 3);
    EXPECT_TRUE(hasLightText(picture, title));
    EXPECT_TRUE(hasLightText(picture, status));
}

TEST_F(TransferScreenshot, SendWindowInBothViewsWithListRows)
{
    // At 80 ms a message, 240 ms into the send leaves rows in the list for the extended picture,
    // and 800 ms is well past the six messages, so Done can close the window.
    WinPrgSend_supportModule::TimerSpoolPeriod = 80;
    useLibraryClipboard();
    for (int k = 0; k < 6; ++k)
        LibraryClipboardLink::slot.current().copy_Add_OneProgram(
            programNamed("Glass Pad " + std::to_string(k), 40 + k), k == 0);
    QImage normal;
    QImage extended;
    whenShown = [&](QDialog& dialog) {
        auto& window = static_cast<WinPrgSend&>(dialog);
        normal = window.grab().toImage();
        window.PushMORE().click();
        window.PushOK().click();
        // Grabbing here, after three periods, catches the list with rows already added.
        runUntil(3 * 80);
        extended = window.grab().toImage();
        runUntil(10 * 80);
        window.ButDone().click();
    };
    WinPrgSend::EXE_PasteToProgramBank(10, 15, "Paste 6 programs to U-3: 11 ... 16 ?", "This will replace them.", 2);

    ASSERT_EQ(normal.size(), QSize(449, 90));
    ASSERT_EQ(extended.size(), QSize(449, 400));
    // The panel's ground, light lines, and the list holding rows.
    EXPECT_GT(pixelsOf(normal, ArtPalette::kPanelInterior, normal.rect()), 449 * 90 / 2);
    EXPECT_TRUE(hasLightText(normal, QRect(0, 5, 436, 17)));
    EXPECT_TRUE(hasLightText(normal, QRect(0, 32, 436, 18)));
    EXPECT_TRUE(hasLightText(extended, QRect(22, 151, 380, 60)));
}

TEST_F(TransferScreenshot, TransmitWindowMidBank)
{
    // A 20 ms period and 49 periods of run time stop the send about half-way through the 99
    // programs.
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

    expectMidBank(picture, { 425, 107 }, { 15, 32, 395, 20 }, { 15, 4, 395, 25 }, { 15, 52, 395, 17 });
}

TEST_F(TransferScreenshot, ReceiveWindowMidBank)
{
    // Forty-nine program dumps fed straight into the MIDI receive path move the bar to 49 with no
    // timer involved.
    Window_Menus::Menu_Receive(8);
    ReceiveWindow& window = M_REC();
    window.controller().Event_Activate();
    window.StartCom().click();
    for (int program = 0; program < 49; ++program)
        RUD_MIDI_Module::MIDIExclRec(
            InstrumentMessages::programDump(7, program, InstrumentContents::slotImage(7, program)));
    ASSERT_EQ(window.PBar().value(), 49);
    const QImage picture = window.grab().toImage();

    expectMidBank(picture, { 423, 106 }, { 13, 28, 395, 20 }, { 8, 2, 405, 20 }, { 16, 46, 390, 20 });
    window.PushButton1().click();
}

} // namespace
