/*
 * Lays out a panel with a picker grid, four wheels and a morph screen, draws six program rows into
 * their own images, and checks sizes, placement and colours in the results. GridOwner fills the
 * grid's columns and fillRows gives it 30 rows; grid position 2 with row 4 selected decides which
 * strip of the grab is the selected row. The pixel helpers count exact or near-colour matches so
 * that smoothed text can be checked by colour alone.
 */
#include "GridTestSupport.h"
#include "WidgetTestSupport.h"

#include "model/TZ_program.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/MorphScreenClass.h"
#include "widgets/ParameterP.h"
#include "widgets/PickerArtwork.h"
#include "widgets/ProgramListRows.h"
#include "widgets/ZubGridCont.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;
using namespace GridTestSupport;

namespace {

// The panel the pickers and wheels stand on in their windows.
class Sheet : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The interior colour is painted over the whole panel, so grabs of the children show it
        // behind transparent parts.
        p.fillRect(rect(), QColor::fromRgb(ArtPalette::kPanelInterior));
    }
};

// Pixels within `tolerance` of `colour` in every channel: the cores of
// smoothed glyphs.
int pixelsNear(const QImage& image, QRgb colour, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts when each of red, green and blue lies within the tolerance. Alpha is
            // not looked at.
            n += std::abs(qRed(p) - qRed(colour)) <= tolerance && std::abs(qGreen(p) - qGreen(colour)) <= tolerance
                    && std::abs(qBlue(p) - qBlue(colour)) <= tolerance
                ? 1
                : 0;
        }
    }
    return n;
}

int pixelsOf(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == (colour | 0xFF000000u) ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(PickerScreenshots, GridWheelsRowsAndMorphScreenShowRealContent)
{
    PressClock clock;
    Sheet sheet;
    sheet.resize(720, 420);

    auto* grid = new ZubGridCont(&sheet);
    // Style 1 is set before the owner and the rows are added.
    grid->setGeometry(10, 22, 212, 154);
    grid->Style = 1;
    GridOwner owner(*grid);

    std::vector<ParameterP*> wheels;
    const int wheelValues[][2] = { { ParameterP::kModulationWheel, 0 }, { ParameterP::kModulationWheel, 100 },
        { ParameterP::kPitchWheel, 64 }, { ParameterP::kPitchWheel, 127 } };
    for (std::size_t i = 0; i < 4; ++i) {
        auto* wheel = new ParameterP(&sheet);
        wheel->setGeometry(
            250 + static_cast<int>(i) * 20, 22, wheelValues[i][0] == ParameterP::kModulationWheel ? 19 : 18, 90);
        wheel->CntType = wheelValues[i][0];
        wheel->Max = 127;
        wheels.push_back(wheel);
    }

    auto* morph = new MorphScreenClass(&sheet);
    // Every drawn control on the sheet is opened before rows, position, selection and wheel values
    // are set.
    DrawnCanvas::openAll(&sheet);
    fillRows(*grid, 30);
    grid->SetPosition(2);
    grid->ListIndex(4);
    for (std::size_t i = 0; i < 4; ++i)
        wheels[i]->SetValue(wheelValues[i][1]);

    // setBounds comes before drawing, because it replaces PPP with a new clear picture.
    morph->setBounds(10, 222, 300, 80);
    {
        QPainter p(&morph->PPP);
        p.fillRect(morph->PPP.rect(), QColor(0x10, 0x14, 0x1A));
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor::fromRgb(ArtPalette::kAccentBlue), 2));
        p.drawLine(10, 70, 150, 20);
        p.drawLine(150, 20, 290, 60);
    }
    morph->ReDraw();

    // The program rows at the widths their lists give them.
    auto arp = program("Arp Cascade", 25, true, 128, 2, 1);
    auto plain = program("Soft Pad", 24, false, 96, 0, 3);
    struct RowShot {
        int height;
        bool selected;
    };
    const RowShot shots[] = { { 20, false }, { 20, true }, { 32, false }, { 32, true }, { 48, false }, { 48, true } };
    std::vector<QImage> single;
    for (const RowShot& s : shots) {
        QImage row(360, s.height, QImage::Format_ARGB32_Premultiplied);
        row.fill(Qt::transparent);
        QPainter rp(&row);
        // Only the 48-pixel rows use the arpeggiator program, which is where the ARP tag and tempo
        // checks look.
        const TZ_program& which = s.height == 48 ? *arp : *plain;
        // Each row height picks its own draw routine: 20 uses ROW_DRAW_nn, 32 uses ROW_DRAW_ncat
        // and 48 uses ROW_DRAW_exp.
        if (s.height == 20)
            ProgramListRows::ROW_DRAW_nn(which, s.selected, 0, 4, rp, row.size());
        else if (s.height == 32)
            ProgramListRows::ROW_DRAW_ncat(which, s.selected, 5, 17, rp, row.size());
        else
            ProgramListRows::ROW_DRAW_exp(which, s.selected, 2, 98, rp, row.size(), 0);
        // The painter is ended before the image is copied into `single`, so every row is complete.
        rp.end();
        single.push_back(row);
    }
    const QImage gridShot = grid->grab().toImage();

    // Sizes.
    EXPECT_EQ(gridShot.size(), QSize(212, 154));
    for (ParameterP* w : wheels)
        EXPECT_EQ(w->size(), QSize(18, 90));
    EXPECT_EQ(morph->PPP.size(), QSize(300, 80));

    // The selected grid row (row 4 at position 2: y 44..65) is the plain grey
    // fill with its texts; the others are clearly darker artwork.
    const QImage selected = part(gridShot, QRect(0, 44, 192, 21));
    const QImage ordinary = part(gridShot, QRect(0, 22, 192, 21));
    // More than 192 * 10 pixels of the selection grey means at least about half of the row's 21
    // lines are that plain fill.
    EXPECT_GT(pixelsOf(selected, 0x4E4E4E), 192 * 10);
    EXPECT_EQ(pixelsOf(ordinary, 0x4E4E4E), 0);
    EXPECT_GT(meanBrightness(selected) - meanBrightness(ordinary), 15.0);
    // Texts in their colours: white in both, the ordinary location near white.
    EXPECT_GT(pixelsNear(selected, 0xFFFFFF), 40);
    EXPECT_GT(pixelsNear(ordinary, 0xEFEFEF), 40);

    // The wheels: the cap sits lower for the lower value.
    const QRect lowCap = boundsOf(renderAlone(*wheels[0]), 0xEAF7FF);
    const QRect highCap = boundsOf(renderAlone(*wheels[1]), 0xEAF7FF);
    EXPECT_GT(lowCap.top(), highCap.top());

    // Row texts in their colours; the selected rows are blue, the others not.
    for (std::size_t i = 0; i < single.size(); ++i) {
        const bool isSelected = shots[i].selected;
        // The selection blue must cover more than five pixels per column in selected rows and no
        // more than that in the others.
        EXPECT_EQ(pixelsOf(single[i], 0x0078D7) > single[i].width() * 5, isSelected) << "row " << i;
        EXPECT_GT(pixelsNear(single[i], isSelected ? 0xF0C646 : 0xECB613), 20) << "location of row " << i;
        EXPECT_GT(pixelsNear(single[i], isSelected ? 0xFFFFFE : 0xF4F4F4), 20) << "name of row " << i;
        if (shots[i].height > 20 && !isSelected)
            EXPECT_GT(pixelsNear(single[i], 0x8BB5E2), 10) << "category of row " << i;
    }
    // Row 4 is the unselected 48-pixel row of the arpeggiator program, so it alone shows the ARP
    // tag and the tempo colours.
    EXPECT_GT(pixelsNear(single[4], 0xE18324), 10) << "ARP tag";
    EXPECT_GT(pixelsNear(single[4], 0x51C7FF), 10) << "tempo";
}
