#include "VoicePageTestFixture.h"

#include "controls/EditACon.h"
#include "controls/EnvClass.h"

#include <QApplication>
#include <QPainter>

namespace {

using VoicePageScreenshot = VoicePageTest;

// The main window's colour, which shows between the panels.
constexpr QRgb kWindowColour = 0x202124;

} // namespace

// The page's look is in the main window's stored renders; here the page
// alone at its size, both envelope graphs drawn over their groups.
TEST_F(VoicePageScreenshot, WholePageWithBothGraphsIsOnePanel)
{
    host->setAutoFillBackground(true);
    QPalette palette = host->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    host->setPalette(palette);
    host->resize(1150, 746);
    host->show();
    voice().setBounds(20, 112, 1110, 634);
    loadEnvelope(true, 30, 90, 64, 127);
    loadEnvelope(false, 5, 60, 100, 45);
    voice().ArrangeMe(0);
    QApplication::processEvents();

    QImage shot(voice().size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(QColor::fromRgb(kWindowColour));
    {
        QPainter p(&shot);
        voice().render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    EXPECT_EQ(shot.size(), QSize(1110, 634));
    // The graphs show over their groups: the filled shape is there.
    EXPECT_EQ(shot.pixel(438 + 10 + 64, 213 + 10 + 45) & 0xFFFFFF, 0x6B6B6Bu);
    EXPECT_EQ(shot.pixel(438 + 10 + 64, 313 + 10 + 50) & 0xFFFFFF, 0x6B6B6Bu);
}
