#include "app/shared/Prefer_Module.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GenFiltersGrid.h"
#include "generators/engine/controls/GenFilters_cont.h"
#include "generators/engine/controls/GroupPrgClass.h"
#include "generators/engine/controls/MorphGraph.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "widgets/ArtPalette.h"
#include "widgets/LedCheckClass.h"
#include "widgets/ZubBut.h"

#include <QDir>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <set>

namespace {

// Where the pictures go for a person to look at.
QString shotPath(const QString& name)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("as1-generator-controls"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

std::set<QRgb> coloursIn(const QImage& image, const QRect& area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y) & 0xFFFFFF);
    return colours;
}

std::shared_ptr<TZ_program> programFrom(unsigned seed)
{
    auto program = std::make_shared<TZ_program>();
    program->Data = TZ_program::Image(1024);
    for (std::size_t k = 0; k < 1024; ++k) {
        const auto& d = *Vozavor_DI1_Module::ParV[k];
        const std::int64_t span = d.Max - d.Min + 1;
        program->image()[k] = static_cast<std::uint8_t>(span > 0 ? d.Min + (k * 37 + seed * 11) % span : 0);
    }
    return program;
}

TEST(ControlsScreenshot, PanelGraphAndSelectorsReadAsOnePanel)
{
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Prefer_Module::ButStyle_app = ZubBut::kStyleApplication;

    // The panel on the page's dark ground, two lamps lit and two single ticks.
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
    QTest::mouseClick(panel.EXCLF(10), Qt::LeftButton, {}, QPoint(6, 6));
    panel.PPGrid()->item(3, 1)->setCheckState(Qt::Checked);
    panel.PPGrid()->item(12, 1)->setCheckState(Qt::Checked);
    panel.PPGrid()->selectRow(4);
    const QImage panelShot = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(panelShot.save(shotPath(QStringLiteral("exclusion-panel.png"))));
    ASSERT_EQ(panelShot.size(), QSize(385, 555));
    // Lit and dark lamps differ clearly.
    const QImage lit = panelShot.copy(2, 92, 12, 12);
    const QImage dark = panelShot.copy(2, 72, 12, 12);
    int differing = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            differing += qGray(lit.pixel(x, y)) - qGray(dark.pixel(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(differing, 20);
    EXPECT_GT(coloursIn(panelShot, QRect(160, 42, 194, 288)).size(), 5u);
    EXPECT_TRUE(coloursIn(panelShot, QRect(160, 42, 194, 288)).count(GenFiltersGrid::kCellColour));

    // The graph over the display glass, every row included.
    GeneratParClass engine;
    MorphGraph graph(engine);
    graph.mh_InitializeMe(16, 10, 607, 130);
    engine.MOM_P12 = programFrom(1);
    engine.DAD_P12 = programFrom(2);
    ASSERT_TRUE(engine.Morph_Function());
    QImage screen(607, 130, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::transparent);
    graph.mh_SetGraph(screen, 40);
    ASSERT_TRUE(screen.save(shotPath(QStringLiteral("morph-graph.png"))));
    const std::set<QRgb> graphColours = coloursIn(screen, screen.rect());
    int groupColours = 0;
    for (const QRgb colour : { 0x11EEE9u, 0xEDCE96u, 0xFF8000u, 0xFFFF00u, 0x00FF40u, 0xFD93BBu, 0x20B7FFu })
        groupColours += graphColours.count(colour) ? 1 : 0;
    EXPECT_GE(groupColours, 5);

    // Three selectors, as the patch maker stacks them.
    for (std::size_t b = 0; b < 10; ++b) {
        for (std::size_t p = 0; p < 99; ++p) {
            auto program = programFrom(static_cast<unsigned>(b * 99 + p));
            program->SetNameA(p % 2 ? "Glass Pad" : "Deep Bass 2");
            Declaration_Module::QVM_PROG[b][p] = program;
        }
    }
    QWidget stack;
    stack.resize(240, 3 * 22 + 4);
    stack.setAutoFillBackground(true);
    stack.setPalette(ground);
    GroupPrgClass selectors[3];
    for (int n = 0; n < 3; ++n) {
        selectors[n].setParent(&stack);
        selectors[n].setGeometry(0, n * 24, 240, 22);
        selectors[n].SelectItem(n * 3, 10 + n * 20);
    }
    stack.show();
    for (auto& selector : selectors)
        selector.open();
    const QImage selectorShot = stack.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(selectorShot.save(shotPath(QStringLiteral("source-selectors.png"))));
    EXPECT_GT(coloursIn(selectorShot, QRect(0, 0, 240, 22)).size(), 3u);
}

} // namespace
