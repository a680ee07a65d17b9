#include "FixedSeedRandom.h"
#include "GeneratorPagesTestFixture.h"
#include "TestPictures.h"

#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "library/core/Library_Class.h"
#include "performance/PadControl.h"
#include "widgets/ZubBut.h"
#include "widgets/ZubGridCont.h"

namespace {

using GeneticsScreenshot = GeneratorPagesTest;

TEST_F(GeneticsScreenshot, TheGeneticsPageAfterARunReadsAsOnePanel)
{
    FixedSeedRandom random(3);
    SndMutCont page;
    page.setBounds(0, 0, 1110, 634);
    page.open();
    page.OpenMe();
    page.PrGM().Row = 4;
    page.PrGD().Row = 9;
    click(*page.ButGen(0), { 5, 5 });
    for (int k : { 3, 8, 15, 22, 40 }) {
        page.kdrow = k;
        page.AButton_Action();
    }
    page.Kids().selectRow(6);
    page.show();
    const QImage shot = page.grab().toImage();
    TestPictures::save(shot, QStringLiteral("genetics-page"));
    EXPECT_EQ(shot.size(), QSize(1110, 634));
    EXPECT_GT(TestPictures::colourCount(shot), 50);
    // Label white and the cells' colours inside the two lists.
    EXPECT_GT(TestPictures::colourCount(shot.copy(page.Kids().geometry())), 3);
    EXPECT_GT(TestPictures::colourCount(shot.copy(page.TopList().geometry())), 3);
    // Below its five rows the top list keeps the dark ground of its cells.
    const QRect top = page.TopList().geometry();
    EXPECT_LT(qGray(shot.pixel(top.x() + 60, top.y() + 5 * ProgramRowsList::kRowHeight + 40)), 40);
    // The pad stands right of the exclusion panel.
    EXPECT_GT(TestPictures::colourCount(shot.copy(page.PadC().geometry())), 10);
}

} // namespace
