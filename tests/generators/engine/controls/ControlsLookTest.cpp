#include "base/Prefer_Module.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "model/ParameterTable.h"
#include "widgets/ArtPalette.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The sum of the grey levels of a part of the picture.
long long greyTotal(const QImage& image)
{
    long long total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += qGray(image.pixel(x, y));
    return total;
}

bool holds(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour)
                return true;
    return false;
}

// How the panel looks on the morpher and genetics pages is in their stored
// renders; here what a render alone would not say: a lit lamp is brighter
// than a dark one, and the list's cells keep their own colour on the page's
// ground.
TEST(ControlsLook, LitLampsOutshineDarkOnesAndTheListKeepsItsCellColour)
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Prefer_Module::ButStyle_app = ZubBut::kStyleApplication;

    // The panel on the page's dark ground, one lamp lit.
    QWidget page;
    page.resize(GenFilters_cont::kWidth, GenFilters_cont::kHeight);
    page.setAutoFillBackground(true);
    QPalette ground = page.palette();
    ground.setColor(QPalette::Window, ArtPalette::colour(ArtPalette::kPanelInterior));
    page.setPalette(ground);
    GenFilters_cont panel(&page);
    panel.show();
    page.show();
    panel.open();
    QTest::mouseClick(panel.EXCLF(1), Qt::LeftButton, {}, QPoint(6, 6));
    const QImage panelShot = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(panelShot.size(), QSize(385, 555));

    const QImage lit = panelShot.copy(2, 92, 12, 12);
    const QImage dark = panelShot.copy(2, 72, 12, 12);
    EXPECT_GT(greyTotal(lit), greyTotal(dark));
    EXPECT_TRUE(holds(panelShot, panel.PPGrid()->geometry(), GenFiltersGrid::kCellColour));
}

} // namespace
