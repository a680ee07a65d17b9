/*
 * Fills bank 2 of QVM_PROG with 99 generated programs and grabs the program list in each of its
 * three view modes. It also grabs the arrow button in each of its four pressed/facing
 * combinations. Every picture must differ from all earlier pictures of the same kind.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/Declaration_Module.h"
#include "widgets/ArrowButton.h"
#include "widgets/Zub_ProgListCont.h"

#include <gtest/gtest.h>

using namespace GridTestSupport;
using namespace WidgetTestSupport;

// The program list's three views each draw the same rows their own way, and
// the arrow buttons show which way they face and when they are pressed.
TEST(ProgListScreenshot, EachViewAndEachArrowLookDrawsItsOwnPicture)
{
    // Names repeat every six programs. The second program argument cycles through 0..25, every
    // third program gets true for the next argument, and the fourth runs 90, 91, ... 188.
    const char* names[] = { "Warm Pad", "Acid Line", "Brass Stab", "Glass Bell", "Sub Drop", "Vox Choir" };
    for (std::size_t p = 0; p < 99; ++p)
        Declaration_Module::QVM_PROG[2][p]
            = program(names[p % 6], static_cast<std::int64_t>(p % 26), p % 3 == 0, 90 + static_cast<int>(p), 1, 2);

    std::vector<QImage> views;
    for (int mode = 0; mode < 3; ++mode) {
        Zub_ProgListCont list;
        list.setGeometry(0, 0, 230, 300);
        list.open();
        // Rows are looked up with at() in the list's own BN and PR vectors, so a row outside them
        // throws instead of reading past the end.
        list.get_Bank = [&list](int row) { return list.BN.at(static_cast<std::size_t>(row)); };
        list.get_Prog = [&list](int row) { return list.PR.at(static_cast<std::size_t>(row)); };
        // The view mode is set before the bank is populated and the position and selection are
        // moved. The grab therefore shows the bank just filled, laid out in that mode.
        list.Change_View(mode);
        list.Populate_Bank(2);
        list.SetPosition(10);
        list.ListIndex(12);
        const QImage shot = list.grab().toImage();
        // The grab must keep the 230 x 300 geometry, whichever view is chosen.
        EXPECT_EQ(shot.size(), QSize(230, 300));
        // Each shot is compared with every earlier one, so three modes give three pairwise checks.
        for (const QImage& other : views)
            EXPECT_NE(shot, other) << "mode " << mode;
        views.push_back(shot);
    }
    std::vector<QImage> arrows;
    for (int pressed = 0; pressed < 2; ++pressed) {
        for (int facing = 0; facing < 2; ++facing) {
            ArrowButton arrow;
            arrow.resize(34, 141);
            arrow.Facing = facing;
            // Facing and Arbdowm are set straight on a fresh button, so each picture depends only
            // on these two values.
            arrow.Arbdowm = pressed == 1;
            const QImage shot = arrow.grab().toImage();
            for (const QImage& other : arrows)
                EXPECT_NE(shot, other) << "pressed " << pressed << ", facing " << facing;
            arrows.push_back(shot);
        }
    }
}
