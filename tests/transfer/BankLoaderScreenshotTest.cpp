// The Bank Loader with its summary and with a bank shown, checked for size,
// the colours of its cells and which buttons are lit.
#include "BankLoaderFixture.h"

#include "widgets/ArtPalette.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdlib>

namespace {

using BankLoaderScreenshot = BankLoaderTest;

// Pixels of the colour, or within `near` of it in each channel (text is
// drawn smoothed).
int pixelsOf(const QImage& image, QRgb colour, const QRect& area, int near = 0)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) <= near && std::abs(qGreen(pixel) - qGreen(colour)) <= near
                    && std::abs(qBlue(pixel) - qBlue(colour)) <= near
                ? 1
                : 0;
        }
    }
    return count;
}

QImage grab(PstLoaderWindow& window)
{
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect inWindow(const PstLoaderWindow& window, const QWidget& control)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

TEST_F(BankLoaderScreenshot, SummaryAndBankShown)
{
    std::vector<std::string> messages;
    for (int k = 0; k < 99; ++k)
        messages.push_back(programMessage(1, k, bankProgram(1, k)));
    for (int k = 0; k < 40; ++k)
        messages.push_back(programMessage(7, k, bankProgram(7, k)));
    splitInto(messages);
    PstLoaderWindow& window = loader();
    window.Load_SysexToBanks("/home/user/Banks/U-2 and F-3.syx", -1);
    window.ContList().topLevelItem(3)->setSelected(true);

    const QImage summary = grab(window);
    EXPECT_EQ(summary.size(), QSize(710, 348 + window.MenuPst().height()));
    const QRect list = inWindow(window, window.ContList());
    // Black cells, the bank name and count in their colours.
    EXPECT_GT(pixelsOf(summary, 0x000000, list), list.width() * list.height() / 2);
    EXPECT_GT(pixelsOf(summary, 0x0AD2F5, list, 24), 20);
    EXPECT_GT(pixelsOf(summary, 0x6098D7, list, 24), 20);
    // The panel's ground around the controls.
    EXPECT_GT(pixelsOf(summary, ArtPalette::kPanelInterior, summary.rect()), summary.width() * summary.height() / 4);

    window.button_Source(7);
    window.button_Destination(2);
    window.LDbank().topLevelItem(4)->setSelected(true);
    const QImage bank = grab(window);
    const QRect programs = inWindow(window, window.LDbank());
    for (const QRgb column : { 0xB58B0F, 0x0AD2F5, 0x6098D7 })
        EXPECT_GT(pixelsOf(bank, column, programs, 24), 20) << std::hex << column;
    // A chosen button is lit, one not chosen is not.
    const QRect lit = inWindow(window, window.PushL(7)).adjusted(3, 3, -3, -3);
    const QRect unlit = inWindow(window, window.PushL(1)).adjusted(3, 3, -3, -3);
    EXPECT_GT(pixelsOf(bank, ArtPalette::kLedGreenLit, lit), lit.width() * lit.height() / 3);
    EXPECT_EQ(pixelsOf(bank, ArtPalette::kLedGreenLit, unlit), 0);
}

} // namespace
