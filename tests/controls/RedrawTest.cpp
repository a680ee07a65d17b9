#include "PanelTestFixture.h"

#include "base/widgets/Additions_Module.h"
#include "controls/Group_Class.h"
#include "controls/ParameterControls.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "widgets/Back_Module.h"

#include <QApplication>
#include <QPainter>
#include <functional>

// Faces and panels are drawn again only when something they are drawn from
// changed. The danger is a picture left stale: after each change, what is
// shown must be what drawing everything afresh gives.

namespace {

using Redraw = PanelTest;

constexpr std::int64_t kEffect1Group = 6;
constexpr std::int64_t kEffect1Type = 44;
constexpr std::int64_t kEffect1Param1 = 50; // a knob that shows its caption
constexpr std::int64_t kEffect1Sync = 54;
constexpr std::int64_t kMixer = 4;
constexpr std::int64_t kOsc1Level = 7;

// The first shown control of a kind.
ZubVirCont& firstOfKind(ControlKind kind)
{
    for (std::int64_t k = 0; k < 512; ++k) {
        ZubVirCont* c = ParameterControls::controlAt(k);
        if (c && c->controlKind() == kind && c->Visible) {
            return *c;
        }
    }
    throw std::logic_error("no control of kind " + std::to_string(static_cast<std::int64_t>(kind)));
}

QImage brighter(const QImage& picture)
{
    QImage changed = picture.copy();
    QPainter p(&changed);
    p.fillRect(QRect(0, 0, changed.width(), changed.height() / 2), QColor(200, 40, 40));
    return changed;
}

// The face as drawing it afresh, whatever was drawn before, gives it.
QImage drawnAfresh(ZubVirCont& c)
{
    c.PaintCnt();
    c.PaintCap();
    return c.ImageX.copy();
}

// The panel as it paints itself, and as a panel of the same group opened
// now paints itself.
QImage painted(Group_Class& panel)
{
    QImage shot(panel.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    QPainter p(&shot);
    panel.Event_Paint(p);
    return shot;
}

} // namespace

TEST_F(Redraw, AFaceFollowsEveryChangeOfWhatItIsDrawnFrom)
{
    struct Case {
        const char* what;
        ControlKind kind;
        std::function<void(ZubVirCont&)> change;
    };
    const Case cases[] = {
        { "caption", ControlKind::Knob, [](ZubVirCont& c) { c.Caption = "DRIVE"; } },
        { "value text", ControlKind::ValueBox, [](ZubVirCont& c) { c.xCaption = "changed"; } },
        { "knob frame", ControlKind::Knob, [](ZubVirCont& c) { c.KnobIndex = 40; } },
        { "place on the ground", ControlKind::ToggleLamp, [](ZubVirCont& c) { c.ParentLeft += 37; } },
        { "panel texture", ControlKind::ToggleLamp,
            [](ZubVirCont&) { Back_Module::ParGBack = brighter(Back_Module::ParGBack); } },
        { "knob film", ControlKind::Knob,
            [](ZubVirCont&) { Additions_Module::KnobFilmImage = brighter(Additions_Module::KnobFilmImage); } },
        { "drawing from outside", ControlKind::SingleLed,
            [](ZubVirCont& c) {
                QPainter p(&c.ImageX);
                p.fillRect(c.ImageX.rect(), Qt::green);
            } },
    };
    for (const Case& k : cases) {
        ZubVirCont& c = k.kind == ControlKind::Knob ? control(kEffect1Param1) : firstOfKind(k.kind);
        c.setValue(1, false);
        k.change(c);
        // The value itself is the same: only the change can draw it again.
        c.Paint();
        const QImage shown = c.ImageX.copy();
        EXPECT_EQ(shown, drawnAfresh(c)) << k.what;
    }
}

// Knob faces share their ground and film frame when they are drawn alike;
// each must still show the pictures and the frame it is drawn from now.
// The pixels looked at lie where only that picture shows: the top left
// corner (ground) and the middle of the frame's top row (film).
TEST_F(Redraw, AKnobShowsTheGroundAndFrameItIsDrawnFromNow)
{
    constexpr QRgb kMark = 0xFF20C040;
    constexpr std::int64_t kHighPassCutoff = 23;
    constexpr int kFrame = 37;
    // Marks the frame kFrame of the film, or the top half of a picture.
    const auto marked = [](const QImage& picture, const QRect& area) {
        QImage changed = picture.copy();
        QPainter p(&changed);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(area, QColor::fromRgba(kMark));
        return changed;
    };
    const auto topHalf = [](const QImage& picture) { return QRect(0, 0, picture.width(), picture.height() / 2); };
    const auto filmTop = [](ZubVirCont& c) { return c.ImageX.pixel(static_cast<int>(c.Width - 40) / 2 + 28, 1); };
    struct Case {
        const char* what;
        std::int64_t index;
        std::function<void(ZubVirCont&)> change;
        std::function<QRgb(ZubVirCont&)> seen;
    };
    const Case cases[] = {
        { "panel texture", kEffect1Param1,
            [&](ZubVirCont&) { Back_Module::ParGBack = marked(Back_Module::ParGBack, topHalf(Back_Module::ParGBack)); },
            [](ZubVirCont& c) { return c.ImageX.pixel(0, 0); } },
        { "cutoff knob's ground", kHighPassCutoff,
            [&](ZubVirCont&) { Back_Module::kind_LR = marked(Back_Module::kind_LR, topHalf(Back_Module::kind_LR)); },
            [](ZubVirCont& c) { return c.ImageX.pixel(0, 0); } },
        { "knob frame", kEffect1Param1,
            [&](ZubVirCont& c) {
                Additions_Module::KnobFilmImage
                    = marked(Additions_Module::KnobFilmImage, QRect(58 * kFrame, 0, 56, 56));
                c.Paint();
                EXPECT_NE(kMark, filmTop(c)) << "another frame shows the mark";
                c.KnobIndex = kFrame;
            },
            filmTop },
        { "knob film", kEffect1Param1,
            [&](ZubVirCont&) {
                Additions_Module::KnobFilmImage
                    = marked(Additions_Module::KnobFilmImage, topHalf(Additions_Module::KnobFilmImage));
            },
            filmTop },
    };
    const QImage texture = Back_Module::ParGBack;
    const QImage cutoffGround = Back_Module::kind_LR;
    const QImage film = Additions_Module::KnobFilmImage;
    for (const Case& k : cases) {
        ZubVirCont& c = control(k.index);
        c.setValue(c.Min, false);
        ASSERT_NE(kMark, k.seen(c)) << k.what;
        k.change(c);
        c.Paint();
        EXPECT_EQ(kMark, k.seen(c)) << k.what;
        Back_Module::ParGBack = texture;
        Back_Module::kind_LR = cutoffGround;
        Additions_Module::KnobFilmImage = film;
    }
}

TEST_F(Redraw, APanelShowsWhatAFreshlyOpenedPanelShows)
{
    struct Case {
        const char* what;
        std::int64_t group;
        std::function<void(Group_Class&)> change;
    };
    const Case cases[] = {
        { "one value", kMixer, [](Group_Class&) { Declaration_Module::EVL_EDIT.SetParamChange(kOsc1Level, 90); } },
        { "all values", kMixer,
            [](Group_Class& p) {
                Declaration_Module::EVL_EDIT.image().at(kOsc1Level) = 33;
                p.ParamS_SetValueS();
            } },
        // The delay with sync shows the sync time knob in place of the first
        // parameter's.
        { "a member shown and one hidden", kEffect1Group,
            [](Group_Class&) {
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Sync, 1);
                Declaration_Module::EVL_EDIT.SetParamChange(kEffect1Type, 1);
            } },
        { "a member moved", kMixer,
            [](Group_Class& p) {
                control(kOsc1Level).Left += 5;
                p.ParamS_SetValueS();
            } },
        { "new editor artwork", kMixer,
            [](Group_Class& p) {
                Back_Module::di1_back = brighter(Back_Module::di1_back);
                p.ParamS_SetValueS();
            } },
        { "drawing into the buffer", kMixer,
            [](Group_Class& p) {
                QPainter painter(&p.BUFF);
                painter.fillRect(0, 0, 400, 200, Qt::green);
            } },
    };
    for (const Case& k : cases) {
        Group_Class& panel = openPanel(k.group);
        panel.ShowMe();
        painted(panel);
        k.change(panel);
        const QImage shown = painted(panel);

        Group_Class& fresh = openPanel(k.group);
        fresh.ShowMe();
        EXPECT_EQ(shown, painted(fresh)) << k.what;
        panel.HideMe();
        fresh.HideMe();
    }
}
