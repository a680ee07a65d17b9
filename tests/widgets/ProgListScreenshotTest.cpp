#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/Declaration_Module.h"
#include "widgets/ArrowButton.h"
#include "widgets/Zub_ProgListCont.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace GridTestSupport;
using namespace WidgetTestSupport;

// The program list in its three views, each with a selection and its scroll
// bar, and the arrow buttons pressed and released, side by side on the
// librarian's ground, for a person to look at.
TEST(ProgListScreenshot, ListsInEveryViewAndArrowsInBothLooks)
{
    const char* names[] = { "Warm Pad", "Acid Line", "Brass Stab", "Glass Bell", "Sub Drop", "Vox Choir" };
    for (std::size_t p = 0; p < 99; ++p)
        Declaration_Module::QVM_PROG[2][p]
            = program(names[p % 6], static_cast<std::int64_t>(p % 26), p % 3 == 0, 90 + static_cast<int>(p), 1, 2);

    QImage sheet(3 * 240 + 2 * 50 + 20, 320, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x28, 0x28, 0x28));
    QPainter p(&sheet);
    for (int mode = 0; mode < 3; ++mode) {
        Zub_ProgListCont list;
        list.setGeometry(0, 0, 230, 300);
        list.open();
        list.get_Bank = [&list](int row) { return list.BN.at(static_cast<std::size_t>(row)); };
        list.get_Prog = [&list](int row) { return list.PR.at(static_cast<std::size_t>(row)); };
        list.Change_View(mode);
        list.Populate_Bank(2);
        list.SetPosition(10);
        list.ListIndex(12);
        const QImage shot = list.grab().toImage();
        EXPECT_EQ(shot.size(), QSize(230, 300));
        EXPECT_GT(colourCount(shot), 20) << "mode " << mode;
        p.drawImage(10 + 240 * mode, 10, shot);
    }
    for (int pressed = 0; pressed < 2; ++pressed) {
        for (int facing = 0; facing < 2; ++facing) {
            ArrowButton arrow;
            arrow.resize(34, 141);
            arrow.Facing = facing;
            arrow.Arbdowm = pressed == 1;
            const QImage shot = arrow.grab().toImage();
            EXPECT_GT(colourCount(shot), 4);
            p.drawImage(3 * 240 + 10 + 50 * pressed, 10 + 150 * facing, shot);
        }
    }
    p.end();
    TestPictures::save(sheet, QStringLiteral("program-lists-and-arrows"), 2);
}
