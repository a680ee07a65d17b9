/*
 * Checks that a MorphScreenClass draws nothing until setBounds gives it a picture. It also checks
 * that each setBounds moves the widget and replaces PPP with a transparent 32-bit image of the new
 * size. Drawing into PPP only shows once ReDraw asks for a repaint.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "widgets/MorphScreenClass.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

TEST(MorphScreenClass, ShowsNothingBeforeItsFirstBounds)
{
    MorphScreenClass screen;
    screen.resize(100, 100);
    // Until setBounds runs, PPP stays null and the widget paints as fully clear.
    EXPECT_TRUE(screen.PPP.isNull());
    EXPECT_EQ(firstDifference(renderAlone(screen), clear(screen.size())), "");
}

TEST(MorphScreenClass, BoundsGiveANewTransparentPictureOfThatSize)
{
    QWidget page;
    page.resize(700, 300);
    auto* screen = new MorphScreenClass(&page);
    screen->setGeometry(0, 0, 100, 100);
    screen->setBounds(5, 5, 300, 80);
    EXPECT_EQ(screen->geometry(), QRect(5, 5, 300, 80));
    ASSERT_EQ(screen->PPP.size(), QSize(300, 80));
    EXPECT_EQ(screen->PPP.depth(), 32);
    EXPECT_EQ(firstDifference(screen->PPP, clear(screen->PPP.size())), "");

    // A new setBounds drops what was drawn.
    screen->PPP.fill(Qt::red);
    // setBounds replaces the picture rather than resizing it, so the red fill is gone and alpha
    // reads 0.
    screen->setBounds(16, 10, 607, 130);
    EXPECT_EQ(screen->geometry(), QRect(16, 10, 607, 130));
    EXPECT_EQ(screen->PPP.size(), QSize(607, 130));
    EXPECT_EQ(qAlpha(screen->PPP.pixel(10, 10)), 0);
}

TEST(MorphScreenClass, DrawingShowsAtTheNextRepaint)
{
    MorphScreenClass screen;
    screen.setBounds(0, 0, 300, 80);
    screen.show();
    settle();
    // The counter starts after settle(), so paints from show() are not counted.
    PaintCounter paints(screen);
    {
        QPainter p(&screen.PPP);
        p.fillRect(10, 10, 50, 20, QColor(0x2D8CBA));
    }
    settle();
    EXPECT_EQ(paints.count, 0) << "drawing into the picture asks for no repaint";
    // ReDraw is what schedules the repaint; exactly one paint follows.
    screen.ReDraw();
    settle();
    EXPECT_EQ(paints.count, 1);
    const QImage shot = renderAlone(screen);
    EXPECT_EQ(shot.pixel(20, 20), 0xFF2D8CBAu);
    EXPECT_EQ(qAlpha(shot.pixel(200, 60)), 0);
}
