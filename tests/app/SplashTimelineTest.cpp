#include "SplashTestFixture.h"
#include "app/CreditClass.h"
#include "app/PrefWin.h"
#include "app/Splach_Support.h"
#include "app/SplashArtwork.h"
#include "platform/widgets/Artwork.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <stdexcept>

namespace {

using SplashTimeline = SplashTest;

TEST_F(SplashTimeline, ShowsAt200MsClosesAfterSixStartTicksAndRequestsOnce)
{
    EditXWindow& window = start();
    IntroCon& intro = panel();
    EXPECT_TRUE(isParked(intro));

    passTime(199);
    EXPECT_TRUE(intro.isHidden());
    EXPECT_TRUE(window.ON_Intro);

    passTime(1);
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(window.ON_Intro);
    EXPECT_FALSE(window.ON_About);
    EXPECT_EQ(intro.geometry(), QRect(QPoint(0, 0), window.surface().size()));
    EXPECT_EQ(intro.TimerCredit().period(), 60);

    // Activation under the splash asks for nothing.
    window.Event_Activate();

    // Start ticks at 600, 1000 ... 2600; credits every 60 ms.
    std::vector<std::int64_t> ticks;
    for (std::int64_t t = 201; t <= 2600; ++t) {
        const std::int64_t before = intro.g3;
        passTime(1);
        if (intro.g3 != before)
            ticks.push_back(t);
    }
    EXPECT_EQ(ticks, (std::vector<std::int64_t> { 600, 1000, 1400, 1800, 2200, 2600 }));
    // The fortieth frame is drawn at the sixth tick, before the timers stop.
    EXPECT_EQ(intro.Credlab().CR, 120);
    EXPECT_FALSE(intro.TimerStart().isActive());
    EXPECT_FALSE(intro.TimerCredit().isActive());
    EXPECT_EQ(intro.TimerClose().dueAt(), 2750);

    passTime(149);
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(window.ON_Intro);
    passTime(1);
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_Intro);
    EXPECT_FALSE(window.ON_About);

    passTime(99);
    EXPECT_EQ(requestsSent(), 0u);
    passTime(1);
    EXPECT_EQ(requestsSent(), 1u);
    passTime(5000);
    EXPECT_EQ(requestsSent(), 1u);
    EXPECT_EQ(intro.Credlab().CR, 120);

    // Activation works again.
    window.Event_Activate();
    passTime(100);
    EXPECT_EQ(requestsSent(), 2u);
}

TEST_F(SplashTimeline, AResizeClosesTheSplashAtOnceAndNothingFollowsLater)
{
    EditXWindow& window = start();
    IntroCon& intro = panel();
    passTime(1000);
    ASSERT_TRUE(intro.isVisible());
    ASSERT_EQ(intro.g3, 2);

    window.resize(window.width() - 50, window.height() - 20);
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_Intro);
    passTime(100);
    EXPECT_EQ(requestsSent(), 1u);

    // No second close and no second request, however long.
    passTime(5000);
    EXPECT_EQ(requestsSent(), 1u);
    EXPECT_EQ(intro.g3, 2);
    EXPECT_FALSE(intro.TimerStart().isActive());
    EXPECT_FALSE(intro.TimerCredit().isActive());
    EXPECT_FALSE(intro.TimerClose().isActive());

    // An About panel opened now stays until the user closes it.
    Splach_Support::ShowAbout();
    passTime(20000);
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(window.ON_About);
    EXPECT_EQ(requestsSent(), 1u);

    // A resize closes it too, and asks once.
    window.resize(window.width() + 50, window.height());
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_About);
    passTime(1000);
    EXPECT_EQ(requestsSent(), 2u);
}

TEST_F(SplashTimeline, AShowThatFailsStillClosesSoTheWindowIsNotLeftBlocked)
{
    // A picture that cannot be drawn, registered before the editor's own.
    Artwork::registerPicture(QLatin1String(SplashArtwork::kSplash), SplashArtwork::kSize,
        [](QPainter&, const QSize&) { throw std::runtime_error("picture unreadable"); });
    EditXWindow& window = start();
    IntroCon& intro = panel();

    ::testing::internal::CaptureStderr();
    passTime(200);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("picture unreadable"), std::string::npos) << errors;
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_Intro);
    passTime(100);
    EXPECT_EQ(requestsSent(), 1u);

    // The About panel fails alike and leaves nothing raised.
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(Splach_Support::ShowAbout(), std::runtime_error);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_About);
    EXPECT_FALSE(window.ON_Intro);
}

TEST_F(SplashTimeline, TheAboutPanelStaysUpWithSlowCreditsUntilOkAndAgainRestartsThem)
{
    EditXWindow& window = start();
    IntroCon& intro = panel();
    passTime(2850);
    world->clearRecord();

    Splach_Support::ShowAbout();
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(window.ON_About);
    EXPECT_FALSE(window.ON_Intro);
    EXPECT_FALSE(intro.TimerStart().isActive());
    EXPECT_EQ(intro.TimerCredit().period(), 150);
    EXPECT_EQ(intro.Credlab().CR, 0);
    passTime(450);
    EXPECT_EQ(intro.Credlab().CR, 9);

    // Activation under the About panel asks for nothing.
    window.Event_Activate();
    passTime(10000);
    EXPECT_TRUE(intro.isVisible());
    EXPECT_EQ(requestsSent(), 0u);

    // Shown again: a new picture and the credits from the top.
    Splach_Support::ShowAbout();
    EXPECT_EQ(intro.Credlab().CR, 0);
    EXPECT_EQ(intro.Credlab().CRPIC,
        SplashArtwork::picture(SplashArtwork::kSplash)
            .copy(IntroCon::Credlab_Left, IntroCon::Credlab_Top, CreditClass::kWidth, CreditClass::kHeight));
    passTime(150);
    EXPECT_EQ(intro.Credlab().CR, 3);

    intro.ZubButOK().click();
    EXPECT_TRUE(isParked(intro));
    EXPECT_FALSE(window.ON_About);
    EXPECT_FALSE(intro.TimerCredit().isActive());
    passTime(100);
    EXPECT_EQ(requestsSent(), 1u);
}

TEST_F(SplashTimeline, TheLibrariansAboutShowsEvenUnderTheSplash)
{
    EditXWindow& window = start();
    IntroCon& intro = panel();
    passTime(500);
    Splach_Support::ShowAbout();
    EXPECT_TRUE(intro.isVisible());
    EXPECT_TRUE(intro.ZubButOK().isVisible());
    EXPECT_TRUE(window.ON_About);
    EXPECT_FALSE(window.ON_Intro);
}

} // namespace

// The menu's About and Preferences items, chosen as a user would: under the
// splash they open nothing; once it has closed they show the About panel and
// the preferences window.
TEST_F(SplashTimeline, AboutAndPreferencesItemsWaitForTheSplashsClose)
{
    EditXWindow& window = start();
    QAction* about = window.menuItem(u"HelpAbout");
    QAction* preferences = window.menuItem(u"FilePreferences");
    ASSERT_TRUE(about && preferences);
    ASSERT_TRUE(about->isEnabled() && preferences->isEnabled());

    passTime(200 + 400);
    ASSERT_TRUE(window.ON_Intro);
    preferences->trigger();
    about->trigger();
    EXPECT_FALSE(PrefWinWindow::exists());
    EXPECT_FALSE(window.ON_About);

    passTime(5 * 400 + 150);
    ASSERT_FALSE(window.ON_Intro);
    ASSERT_TRUE(isParked(panel()));
    about->trigger();
    EXPECT_TRUE(window.ON_About);
    EXPECT_TRUE(panel().isVisible());
    preferences->trigger();
    ASSERT_TRUE(PrefWinWindow::exists());
    EXPECT_TRUE(PrefWin().isVisible());
    PrefWinWindow::discard();
}
