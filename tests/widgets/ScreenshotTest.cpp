/*
 * Builds a sheet tiled with the panel texture, places labelled examples of each editor widget on
 * it, and opens them all. The test checks that the widgets change the picture and that lit LEDs
 * are clearly brighter than unlit ones. It then checks that each background picture meets its
 * least size, and that only the panel texture is one flat colour.
 */
#include "WidgetTestSupport.h"

#include "platform/PixelFont.h"
#include "widgets/ArtPalette.h"
#include "widgets/Back_Module.h"
#include "widgets/HorScrollClass.h"
#include "widgets/LedCheckClass.h"
#include "widgets/LedCheckClassLb.h"
#include "widgets/MChannelClass.h"
#include "widgets/MSButton.h"
#include "widgets/ZubBut.h"
#include "widgets/msCheckClass.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace WidgetTestSupport;

namespace {

// The ground the widgets stand on in the editor: the panel texture, tiled
// as the shell does, with a small label over each row.
class Sheet : public QWidget {
public:
    using QWidget::QWidget;
    // Each label's point is the drawText baseline position.
    std::vector<std::pair<QPoint, QString>> labels;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        constexpr int kTile = 100;
        // Only the top-left 100 px square of the panel texture is tiled. Tiles on the last row and
        // column overhang and are clipped to the sheet.
        const QImage tile = Back_Module::ParGBack.copy(0, 0, kTile, kTile);
        for (int y = 0; y < height(); y += kTile) {
            for (int x = 0; x < width(); x += kTile)
                p.drawImage(x, y, tile);
        }
        p.setFont(PixelFont::system(9));
        p.setPen(QColor::fromRgb(ArtPalette::kCaptionText));
        for (const auto& [at, text] : labels)
            p.drawText(at, text);
    }
};

// The widget is parented to the sheet, so it is deleted with the sheet and is found by
// findChildren.
template <class W> W* place(Sheet& sheet, int x, int y, int w, int h)
{
    auto* widget = new W(&sheet);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// The picture as one flat colour, its first pixel's, for telling a drawn
// picture from a plain one.
QImage flatOf(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_ARGB32);
    flat.fill(image.pixel(0, 0));
    return flat;
}

} // namespace

TEST(Screenshots, TheWidgetSheetAndTheFourBackgroundsShowRealContent)
{
    // Runs before the sheet paints from Back_Module::ParGBack and before the backgrounds are
    // checked.
    Back_Module::SetEditBack();

    Sheet sheet;
    sheet.resize(640, 250);
    sheet.labels = { { { 10, 12 }, "203 raised / pressed" }, { { 200, 12 }, "202 raised / pressed" },
        { { 10, 52 }, "style 0 off / on" }, { { 200, 52 }, "MIDI window button" },
        { { 10, 92 }, "length bar and vertical bar" }, { { 10, 132 }, "check boxes unlit / lit" },
        { { 10, 192 }, "channel selector" } };

    // Makes a ZubBut and sets Down after SetMe, so each raised/pressed pair differs only in that
    // flag.
    auto button = [&](int x, int y, int w, int h, const QString& caption, int style, bool down) {
        auto* b = place<ZubBut>(sheet, x, y, w, h);
        b->SetMe(caption, ZubBut::kRaiseChanged, style);
        b->Down = down;
        return b;
    };
    button(10, 18, 52, 18, "Voice", ZubBut::kStyleApplication, false);
    button(68, 18, 52, 18, "Voice", ZubBut::kStyleApplication, true);
    button(126, 18, 60, 16, "Banks", ZubBut::kStyleApplication, false);
    button(200, 18, 92, 18, "Add to Lib", ZubBut::kStyleSilver18, false);
    button(298, 18, 92, 18, "Add to Lib", ZubBut::kStyleSilver18, true);
    button(396, 18, 78, 16, "Write", ZubBut::kStyleSilver, false);

    // Remembers each flat button with the state to set once opening has run.
    std::vector<std::pair<ZubBut*, bool>> flats;
    for (bool on : { false, true }) {
        ZubBut* flat = button(on ? 68 : 10, 58, 52, 18, on ? "On" : "Off", ZubBut::kStyleFlat, false);
        flat->SetJustific(1, 11, 0, 1);
        flat->BackColor = 0x3A3F47;
        flat->BackColorDn = 0x202020;
        flat->ForeColor = 0xE2E5EA;
        flat->UpFrame = 0x60666F;
        flat->DnFrame = 0x101113;
        flats.emplace_back(flat, on);
    }

    auto* midi = place<MSButton>(sheet, 200, 58, 198, 16);
    midi->Style = MSButton::kStyleSilver;
    midi->Caption = "MIDI PORTS";

    auto* bar = place<HorScrollClass>(sheet, 10, 98, 536, 15);
    // The wide bar sets Orient to 1, while the tall one keeps its default.
    bar->Orient = 1;
    bar->Max = 63;
    bar->LargeChange = 2;
    bar->Value = 30;
    auto* vertical = place<HorScrollClass>(sheet, 600, 18, 16, 150);
    vertical->Max = 10;
    vertical->Value = 3;

    // Each check box with the place of its LED.
    std::vector<std::pair<QWidget*, QRect>> unlit;
    // Lit and unlit are filled in the same order, so index i pairs the same kind of box in each
    // state.
    std::vector<std::pair<QWidget*, QRect>> lit;
    for (bool on : { false, true }) {
        auto* labelled = place<LedCheckClassLb>(sheet, on ? 160 : 10, 138, 140, 20);
        labelled->Caption = "Auto Audition";
        labelled->Value = on;
        auto* ms = place<msCheckClass>(sheet, on ? 340 : 310, 138, 22, 16);
        ms->mValue = on;
        auto* bare = place<LedCheckClass>(sheet, on ? 460 : 380, 142, 72, 20);
        bare->Value = on;
        auto& list = on ? lit : unlit;
        // LED areas are in each widget's own coordinates: (0,4) for the labelled box, (4,4) for
        // the ms box and (0,0) for the bare one, all 12 x 12.
        list.emplace_back(labelled, QRect(0, 4, 12, 12));
        list.emplace_back(ms, QRect(4, 4, 12, 12));
        list.emplace_back(bare, QRect(0, 0, 12, 12));
    }

    auto* channel = place<MChannelClass>(sheet, 10, 198, 120, 20);
    channel->SetChannel(9);

    // Opening resizes the channel selector from the 120 x 20 it was placed at to its own 110 x 18.
    DrawnCanvas::openAll(&sheet);
    EXPECT_EQ(channel->size(), QSize(110, 18));
    // Opening puts a button's "on" state out; its owner sets it afterwards.
    for (const auto& [flat, on] : flats)
        flat->SetValue(on, ArtPalette::kAccentBlue, 0xFFFFFF);

    // The widgets stand out from the ground they stand on.
    const QImage shot = sheet.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(640, 250));
    // Hiding every direct child and grabbing again must give a different picture, so the widgets
    // draw something besides the ground.
    for (QWidget* child : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();
    EXPECT_NE(firstDifference(shot, sheet.grab().toImage()), "");
    // Shows the widgets again so the renders below draw them as placed.
    for (QWidget* child : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();

    // Lit LEDs must stand out from unlit ones at a glance.
    for (std::size_t i = 0; i < lit.size(); ++i) {
        const QImage on = renderAlone(*lit[i].first).copy(lit[i].second);
        const QImage off = renderAlone(*unlit[i].first).copy(unlit[i].second);
        // Brightness is the mean of each opaque pixel's largest channel. A lit LED must beat its
        // unlit twin by more than 40 of 255.
        EXPECT_GT(meanBrightness(on) - meanBrightness(off), 40.0) << "check box " << i;
    }

    // The panel texture is plain by design; the others carry artwork.
    const struct {
        const QImage& picture;
        const char* name;
        QSize least;
        bool plain;
    } backgrounds[] = {
        { Back_Module::di1_back, "di1_back", Back_Module::kEditorBackLeast, false },
        { Back_Module::ParGBack, "ParGBack", Back_Module::kPanelTextureLeast, true },
        { Back_Module::kind_LR, "kind_LR", Back_Module::kKnobBackLeast, false },
        { Back_Module::kind_RL, "kind_RL", Back_Module::kKnobBackLeast, false },
    };
    for (const auto& b : backgrounds) {
        EXPECT_GE(b.picture.width(), b.least.width()) << b.name;
        EXPECT_GE(b.picture.height(), b.least.height()) << b.name;
        // A picture is plain when it equals a flat fill of its first pixel. Only ParGBack may be
        // plain.
        EXPECT_EQ(firstDifference(b.picture, flatOf(b.picture)).empty(), b.plain) << b.name;
    }
}
