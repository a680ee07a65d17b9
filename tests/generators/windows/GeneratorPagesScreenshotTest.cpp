/*
 * Opens a morpher page at 1110 by 634, runs OpenMe, moves the slider to 63 and saves a grab as
 * morpher-page.png. The grab must have that size, the file must exist, and the whole shot, the
 * graph area and the pad area must each hold more than a minimum number of distinct colours.
 */
#include "GeneratorPagesTestFixture.h"
#include "TestPictures.h"

#include "controls/LscrollClass.h"
#include "generators/windows/MorpherCont.h"
#include "performance/PadControl.h"
#include "widgets/ZubGridCont.h"

#include <QDir>

namespace {

using GeneratorPagesScreenshot = GeneratorPagesTest;

TEST_F(GeneratorPagesScreenshot, TheMorpherPageReadsAsOnePanelWithGraphSliderPickersAndExclusions)
{
    MorpherCont& page = openMorpher();
    page.setBounds(0, 0, 1110, 634);
    page.OpenMe();
    page.SCR().SetPosition(63);
    page.show();
    const QImage shot = page.grab().toImage();
    TestPictures::save(shot, QStringLiteral("morpher-page"));
    EXPECT_EQ(shot.size(), QSize(1110, 634));
    EXPECT_TRUE(QFile::exists(QDir(TestPictures::folder()).filePath(QStringLiteral("morpher-page.png"))));
    EXPECT_GT(TestPictures::colourCount(shot), 50);
    // The graph holds marks, and both lists show their chosen rows.
    EXPECT_GT(TestPictures::colourCount(shot.copy(MorpherCont::kScreen)), 8);
    // After OpenMe with the slider at 63, picker A shows row 50 chosen and picker B row 93.
    EXPECT_EQ(page.PrGA().Row, 50);
    EXPECT_EQ(page.PrGB().Row, 93);
    // The pad below the graph, between the pickers.
    EXPECT_GT(TestPictures::colourCount(shot.copy(page.PadC().geometry())), 10);
}

} // namespace
