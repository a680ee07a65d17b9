/*
 * Starts the editor on the fake clock and lets the splash run partway, then saves four pictures:
 * the splash over the main window, the About panel, the splash picture and the preferences window.
 * Between the first and second saves it checks contrast in one box of the credits. It reads the
 * grey level of each pixel there and needs at least one pure white pixel and one below 48.
 */
#include "SplashTestFixture.h"
#include "TestPictures.h"
#include "app/CreditClass.h"
#include "app/PrefWin.h"
#include "app/Splach_Support.h"
#include "app/SplashArtwork.h"

#include <QLabel>

namespace {

using TestPictures::save;
using SplashScreenshots = SplashTest;

// The splash halfway through, the About panel, and the preferences window,
// saved for a look; the credits must stand out from the glass behind them.
TEST_F(SplashScreenshots, SplashAboutAndPreferences)
{
    EditXWindow& window = start();
    // 200 ms until the splash shows, then six credit periods of 60 ms: the clock reads 560 ms.
    passTime(200 + 60 * 6);
    IntroCon& intro = panel();
    const QImage splash = window.surface().grab().toImage();
    save(splash, "splash-over-main-window");

    // 143 by 61 pixels placed 280 right and 20 down from the panel's picture origin; the loops use
    // <= because QRect's right() and bottom() are the last pixel inside, not one past it.
    const QRect box(QPoint(intro.Picleft + 280, intro.Pictop + 20), QSize(143, 61));
    int brightest = 0;
    int darkest = 255;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            brightest = std::max(brightest, qGray(splash.pixel(x, y)));
            darkest = std::min(darkest, qGray(splash.pixel(x, y)));
        }
    }
    EXPECT_EQ(brightest, 255);
    EXPECT_LT(darkest, 48);

    // 560 + 2650 = 3210 ms, past the splash's close at 2750 ms; the About panel then runs ten of
    // its slower 150 ms credit periods.
    passTime(2650);
    Splach_Support::ShowAbout();
    passTime(150 * 10);
    save(window.surface().grab().toImage(), "about-panel");
    save(intro.Pic, "splash-picture");

    PrefWinWindow::showWindow();
    PrefWin().Event_Activate();
    save(PrefWin().grab().toImage(), "preferences-window");
    PrefWinWindow::discard();
}

} // namespace
