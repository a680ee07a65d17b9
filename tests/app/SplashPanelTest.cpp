/*
 * Tests the IntroCon panel, which shows the splash picture at start-up and is shown again as the
 * About panel. It checks where the picture sits in the window, how the veil dims everything around
 * it, and which labels, black box and button the About panel adds. It also checks how keys, the
 * link and mouse presses act on the panel. SplashTest drives a started editor window through
 * simulated time with passTime; the splash is over 2850 ms after start, and the same panel then
 * serves as About. DblC counts a press made on the splash, and the About panel closes at a press
 * only while that count is set.
 */
#include "RecordingUrlOpener.h"
#include "SplashTestFixture.h"
#include "app/CreditClass.h"
#include "app/Splach_Support.h"
#include "app/SplashArtwork.h"
#include "platform/widgets/PixelFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

namespace {

class SplashPanel : public SplashTest {
protected:
    // The splash over, the window ready for the About panel.
    EditXWindow& startAndWaitForTheSplash()
    {
        // Moves simulated time past the splash's end, then clears the world's record so that later
        // checks start from the About panel alone.
        EditXWindow& window = start();
        passTime(2850);
        world->clearRecord();
        return window;
    }

    // The splash art without the version line, used as the reference for pixel checks.
    static QImage plainSplash() { return SplashArtwork::picture(SplashArtwork::kSplash); }

    // A full click, press then release at the same point, delivered straight to the widget.
    static void press(QWidget& widget, QPoint at)
    {
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Where a picture differs from another of its size.
    static QRect differingArea(const QImage& a, const QImage& b, const QRect& within)
    {
        // Each differing pixel is joined into `area`, giving the bounding box of all differences;
        // QRect union with a null rect returns the other rect, so the first hit starts the box.
        QRect area;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    area |= QRect(x, y, 1, 1);
        return area;
    }

    static bool contains(const QImage& image, const QRect& area, QRgb rgb)
    {
        // Only the red, green and blue bits are compared, so alpha is ignored.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF))
                    return true;
        return false;
    }
};

TEST_F(SplashPanel, ThePictureIsCentredWithItsOriginTruncatedTowardZero)
{
    start();
    IntroCon& intro = panel();
    const QSize picture = SplashArtwork::kSize;
    struct Case {
        int width;
        int height;
        int left;
        int top;
    };
    // The origin is half the spare room, cut toward zero. Traces: 7 pixels too narrow gives -7/2 =
    // -3, not -4; 5 too short gives -2; 7 wider gives 3; 1 taller gives 0.
    const Case cases[] = {
        { 1154, 746, (1154 - picture.width()) / 2, (746 - picture.height()) / 2 },
        { picture.width() - 7, picture.height() - 5, -3, -2 },
        { picture.width() + 7, picture.height() + 1, 3, 0 },
        { picture.width(), picture.height(), 0, 0 },
    };
    for (const Case& c : cases) {
        intro.ShowIntro(c.width, c.height);
        EXPECT_EQ(intro.Picleft, c.left) << c.width;
        EXPECT_EQ(intro.Pictop, c.top) << c.height;
        EXPECT_EQ(intro.geometry(), QRect(0, 0, c.width, c.height));
        EXPECT_EQ(intro.SplImg().geometry(), QRect(QPoint(c.left, c.top), picture));
        EXPECT_EQ(intro.Credlab().geometry(), QRect(c.left + 280, c.top + 20, 143, 61));
        // In splash mode the About panel's labels and button stay hidden.
        EXPECT_TRUE(intro.SoftSupCap().isHidden());
        EXPECT_TRUE(intro.URLCAP().isHidden());
        EXPECT_TRUE(intro.ZubButOK().isHidden());
    }
}

TEST_F(SplashPanel, TheVeilHalvesTheWindowAndThePictureShowsWithItsMaskAndVersionLine)
{
    EditXWindow& window = start();
    IntroCon& intro = panel();
    // Grabbed before the panel shows and 200 ms later, so each off-picture pixel is compared with
    // its own undimmed value.
    const QImage before = window.surface().grab().toImage();
    passTime(200);
    ASSERT_TRUE(intro.isVisible());
    const QImage after = window.surface().grab().toImage();
    const QPoint origin(intro.Picleft, intro.Pictop);

    // Black at half opacity everywhere off the picture (and in its masked
    // corner).
    const QPoint offPicture[] = { { 3, 3 }, { 200, 60 }, { window.surface().width() - 4, 400 },
        { 600, window.surface().height() - 2 }, origin };
    for (const QPoint at : offPicture) {
        const QColor was = before.pixelColor(at);
        const QColor now = after.pixelColor(at);
        // Each channel must be half its old value within 2; a red of 200 before must read 98 to
        // 102 after.
        EXPECT_LE(std::abs(now.red() - was.red() / 2), 2) << at.x() << "," << at.y();
        EXPECT_LE(std::abs(now.green() - was.green() / 2), 2) << at.x() << "," << at.y();
        EXPECT_LE(std::abs(now.blue() - was.blue() / 2), 2) << at.x() << "," << at.y();
    }
    // On the picture: its own pixels, undimmed.
    for (const QPoint at : { QPoint(100, 250), QPoint(30, 200), QPoint(440, 340) })
        EXPECT_EQ(after.pixel(origin + at), plainSplash().pixel(at)) << at.x() << "," << at.y();

    // The version line: bold white 12-pixel text from x 50, standing on the
    // baseline at y 170.
    const QString version = QStringLiteral("Version. 2.5.0");
    // Away from the masked edge, Pic differs from the plain picture only by
    // the text.
    const QRect text = differingArea(intro.Pic.convertToFormat(QImage::Format_RGB32),
        plainSplash().convertToFormat(QImage::Format_RGB32),
        QRect(QPoint(16, 16), SplashArtwork::kSize - QSize(32, 32)));
    // The text box must start at x 50 to 52 and end at y 168 to 170, no more than 12 pixels tall.
    EXPECT_GE(text.left(), 50);
    EXPECT_LE(text.left(), 52);
    EXPECT_GE(text.bottom(), 168);
    EXPECT_LE(text.bottom(), 170);
    EXPECT_GE(text.top(), 170 - 12);
    const int boldWidth = PixelFont::textWidth(PixelFont::system(12, true), version);
    const int plainWidth = PixelFont::textWidth(PixelFont::system(12, false), version);
    // Bold must be more than two pixels wider than plain, so that a width within 2 of the bold
    // width proves the text is bold.
    ASSERT_GT(boldWidth, plainWidth + 2);
    EXPECT_NEAR(text.right() + 1 - 50, boldWidth, 2);
    EXPECT_TRUE(contains(intro.Pic, text, 0xFFFFFF));

    // The credits box starts with the picture's own pixels, without text.
    EXPECT_EQ(intro.Credlab().CRPIC, plainSplash().copy(280, 20, 143, 61));
    EXPECT_EQ(after.copy(QRect(origin + QPoint(280, 20), QSize(143, 61))).convertToFormat(QImage::Format_RGB32),
        plainSplash().copy(280, 20, 143, 61).convertToFormat(QImage::Format_RGB32));
}

TEST_F(SplashPanel, TheAboutPanelPlacesItsLabelsBoxAndButtonFromThePicturesCorner)
{
    EditXWindow& window = startAndWaitForTheSplash();
    IntroCon& intro = panel();
    Splach_Support::ShowAbout();
    const QPoint origin(intro.Picleft, intro.Pictop);

    const QLabel& support = intro.SoftSupCap();
    EXPECT_EQ(support.text(), "For software support and updates visit:");
    // The label's corner is mapped into the panel's coordinates and placed from the picture's
    // origin, so it moves with the picture.
    EXPECT_EQ(
        QRect(support.mapTo(&intro, QPoint(0, 0)), support.size()), QRect(origin + QPoint(20, 296), QSize(240, 21)));
    EXPECT_EQ(support.alignment(), Qt::AlignCenter);
    EXPECT_EQ(support.font().pixelSize(), 12);
    EXPECT_FALSE(support.font().bold());
    EXPECT_EQ(support.palette().color(QPalette::WindowText), QColor(0xFFFFFF));

    const QLabel& link = intro.URLCAP();
    EXPECT_EQ(link.text(), QLatin1String(IntroCon::kSupportAddress));
    EXPECT_EQ(QRect(link.mapTo(&intro, QPoint(0, 0)), link.size()), QRect(origin + QPoint(20, 318), QSize(240, 21)));
    EXPECT_EQ(link.alignment(), Qt::AlignCenter);
    EXPECT_EQ(link.font().pixelSize(), 14);
    EXPECT_TRUE(link.font().bold());
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0x8CC6FF));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    // The whole address shows.
    EXPECT_LE(QFontMetrics(link.font()).horizontalAdvance(link.text()), 240);

    const QPushButton& ok = intro.ZubButOK();
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(ok.geometry(), QRect(origin + QPoint(310, 316), QSize(80, 22)));
    // Neither default nor auto-default, so Return does not press OK; the next test relies on this.
    EXPECT_FALSE(ok.isDefault());
    EXPECT_FALSE(ok.autoDefault());

    // The black box behind the two labels, 6 px above the support line and
    // 60 high; around it the picture.
    const QImage shown = window.surface().grab().toImage();
    const QImage splash = plainSplash();
    // Points inside the black box, from x 26 to 255 and y 292 to 346, are black. The points
    // outside it at y 287, x 266 and y 352 show the art.
    for (const QPoint at : { QPoint(26, 292), QPoint(255, 292), QPoint(26, 346), QPoint(140, 343) })
        EXPECT_EQ(shown.pixel(origin + at) & 0xFFFFFF, 0u) << at.x() << "," << at.y();
    for (const QPoint at : { QPoint(26, 287), QPoint(266, 300), QPoint(26, 352) })
        EXPECT_EQ(shown.pixel(origin + at), splash.pixel(at)) << at.x() << "," << at.y();
    // White text must appear in the support line and the link colour in the address line.
    EXPECT_TRUE(contains(shown, QRect(origin + QPoint(20, 296), QSize(240, 21)), 0xFFFFFF));
    EXPECT_TRUE(contains(shown, QRect(origin + QPoint(20, 318), QSize(240, 21)), 0x8CC6FF));

    // On the splash the same places show the picture.
    intro.HideMe();
    intro.ShowIntro(window.surface().width(), window.surface().height());
    const QImage splashShown = window.surface().grab().toImage();
    EXPECT_EQ(splashShown.pixel(origin + QPoint(26, 292)), splash.pixel(26, 292));
}

TEST_F(SplashPanel, ReturnAndEscapeLeaveTheAboutPanelUpAndTheLinkOpensTheSupportPage)
{
    RecordingUrlOpener opener;
    EditXWindow& window = startAndWaitForTheSplash();
    IntroCon& intro = panel();
    Splach_Support::ShowAbout();

    // Return, Enter and Escape are sent to the window, to OK and to the panel; none of them closes
    // it.
    for (QWidget* target :
        { static_cast<QWidget*>(&window), static_cast<QWidget*>(&intro.ZubButOK()), static_cast<QWidget*>(&intro) }) {
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_TRUE(intro.isVisible());

    // A press on the link opens the support address through the recording opener and is not
    // counted as a press on the panel.
    press(intro.URLCAP(), QPoint(100, 10));
    EXPECT_EQ(opener.opened, QList<QUrl> { QUrl(QLatin1String(IntroCon::kSupportAddress)) });
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(intro.DblC, 0);

    // A refusal of the desktop changes nothing either.
    opener.accept = false;
    press(intro.URLCAP(), QPoint(100, 10));
    EXPECT_EQ(opener.opened.size(), 2);
    EXPECT_TRUE(intro.isVisible());

    // Only a click on OK parks the panel.
    QTest::mouseClick(&intro.ZubButOK(), Qt::LeftButton);
    EXPECT_TRUE(isParked(intro));
}

TEST_F(SplashPanel, WithoutAPressOnTheSplashPressesNeverCloseTheAboutPanel)
{
    EditXWindow& window = startAndWaitForTheSplash();
    IntroCon& intro = panel();
    Splach_Support::ShowAbout();
    // Each press on the panel's surface starts the count again.
    for (int i = 0; i < 3; ++i) {
        press(intro, QPoint(5, 5));
        EXPECT_TRUE(intro.isVisible()) << i;
        EXPECT_EQ(intro.DblC, 0);
    }
    // Presses on the picture are not the panel's surface.
    press(intro.SplImg(), QPoint(100, 100));
    EXPECT_EQ(intro.DblC, 0);
    // The window still counts the About panel as showing after all these presses.
    EXPECT_TRUE(window.ON_About);
}

TEST_F(SplashPanel, APressCountedOnTheSplashLetsTheNextAboutPanelCloseAtAPress)
{
    // A press on the splash leaves it up and is counted.
    EditXWindow& window = start();
    IntroCon& intro = panel();
    // 300 ms in, the splash is up; a press leaves it showing and sets DblC to 1.
    passTime(300);
    press(intro, QPoint(5, 5));
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(window.ON_Intro);
    EXPECT_EQ(intro.DblC, 1);
    // 300 plus 2550 makes 2850 ms, when the splash is over.
    passTime(2550);
    ASSERT_FALSE(window.ON_Intro);
    world->clearRecord();

    Splach_Support::ShowAbout();
    press(intro, QPoint(5, 5));
    // With DblC set, one press parks the About panel and clears the count.
    EXPECT_TRUE(isParked(intro));
    EXPECT_EQ(intro.DblC, 0);
    passTime(100);
    EXPECT_EQ(requestsSent(), 1u);

    // The count started again: the next About panel stays.
    Splach_Support::ShowAbout();
    press(intro, QPoint(5, 5));
    EXPECT_TRUE(intro.isVisible());
}

} // namespace
