#include "VoicePageTestFixture.h"

#include "controls/EditACon.h"
#include "controls/EnvClass.h"
#include "controls/LscrollClass.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSet>
#include <cstdlib>

namespace {

using VoicePageScreenshot = VoicePageTest;

// The main window's colour, which shows between the panels.
constexpr QRgb kWindowColour = 0x202124;

// $AS1_SCREENSHOT_DIR, or the folder "screenshots" in the working folder.
QString screenshotFolder()
{
    const char* chosen = std::getenv("AS1_SCREENSHOT_DIR");
    const QString folder = chosen && *chosen ? QString::fromLocal8Bit(chosen) : QDir::current().filePath("screenshots");
    QDir().mkpath(folder);
    return folder;
}

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

} // namespace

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
    EXPECT_GT(colourCount(shot), 100);
    // The graphs show over their groups: the filled shape is there.
    EXPECT_EQ(shot.pixel(438 + 10 + 64, 213 + 10 + 45) & 0xFFFFFF, 0x6B6B6Bu);
    EXPECT_EQ(shot.pixel(438 + 10 + 64, 313 + 10 + 50) & 0xFFFFFF, 0x6B6B6Bu);
    ASSERT_TRUE(shot.save(QDir(screenshotFolder()).filePath("voice-page.png")));

    // The graphs alone, enlarged, and the horizontal scroller with a caption.
    const QImage graph = filterGraph().grab().toImage();
    graph.scaled(graph.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir(screenshotFolder()).filePath("envelope-graph-x3.png"));
    LscrollClass scroller(host.get());
    scroller.setGeometry(0, 0, 280, 16);
    scroller.Orient = 1;
    scroller.Value = 41;
    scroller.GetCaption = [&scroller] { return QString::number(scroller.Value) + " %"; };
    scroller.show();
    const QImage bar = scroller.grab().toImage();
    bar.scaled(bar.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(QDir(screenshotFolder()).filePath("horizontal-scroller-x3.png"));
}
