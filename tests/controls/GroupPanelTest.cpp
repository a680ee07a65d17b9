#include "PanelTestFixture.h"

#include "base/Pref_Module.h"
#include "controls/Group_Class.h"
#include "model/Declaration_Module.h"
#include "model/DescriptorValues.h"
#include "model/ParameterGroups.h"
#include "widgets/Back_Module.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

using GroupPanels = PanelTest;

constexpr std::int64_t kMixer = 4;
constexpr std::int64_t kOsc1Level = 7; // a knob of the mixer, box (33, 18, 54, 56)
constexpr std::int64_t kOsc2Level = 8;
constexpr std::int64_t kSubLevel = 9;
constexpr std::int64_t kSequenceLength = 95;

// A press as the panel receives it, with CurControl set to a marker first so
// that a press that reaches no control is seen to leave it alone.
struct PressResult {
    bool taken;
    std::int64_t reached;
};

PressResult press(Group_Class& panel, int x, int y, bool release = true)
{
    constexpr std::int64_t kUntouched = -77;
    panel.CurControl = kUntouched;
    const bool taken = panel.Event_MouseDown(x, y);
    if (taken && release) {
        panel.Event_MouseUp(x, y);
    }
    return { taken, panel.CurControl == kUntouched ? -1 : panel.CurControl };
}

void sendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QRect boxOf(std::int64_t index)
{
    const ParameterDescriptor& c = Vozavor_DI1_Module::descriptorAt(index);
    return { static_cast<int>(c.Left), static_cast<int>(c.Top), static_cast<int>(c.Width), static_cast<int>(c.Height) };
}

} // namespace

TEST_F(GroupPanels, TakeTheirSizeFromTheGroupTableAndTheirMembersOnceWhenTheyOpen)
{
    // A byte from 512 on that claims a group is still no member of it.
    Vozavor_DI1_Module::descriptorAt(600).Group = kMixer;

    struct Case {
        std::int64_t group;
        QSize size;
        QSize buffer;
        std::vector<std::int64_t> members;
    };
    const Case cases[] = {
        { kMixer, { 201, 200 }, { 201, 200 }, { kOsc1Level, kOsc2Level, kSubLevel, 10 } },
        { 99, { 40, 22 }, { 40, 22 }, { kSequenceLength } },
        { 18, { 116, 100 }, { 116, 100 }, {} },
        { 17, { 240, 100 }, { 240, 100 }, { 87, 92 } },
        { 5, { 0, 0 }, { 1, 1 }, {} },
        { 21, { 0, 0 }, { 1, 1 }, {} },
        // The 192 step bytes carry group 22 but are drawn by the sequencer.
        { 22, { 0, 0 }, { 1, 1 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Group_Class& panel = openPanel(c.group);
        EXPECT_EQ(panel.size(), c.size);
        EXPECT_EQ(panel.mWidth, c.size.width());
        EXPECT_EQ(panel.mHeight, c.size.height());
        EXPECT_EQ(panel.BUFF.size(), c.buffer);
        EXPECT_EQ(panel.ParEnd, static_cast<std::int64_t>(c.members.size()) - 1);
        if (!c.members.empty()) {
            EXPECT_EQ(panel.CntNo, c.members);
        }
        // Opened hidden, as the containers lay their panels out.
        EXPECT_FALSE(panel.IsVisible);
        EXPECT_TRUE(panel.isHidden());
    }

    // A panel shown before its container opened it opens first.
    Group_Class early(kMixer, host.get());
    early.ShowMe();
    EXPECT_EQ(early.size(), QSize(201, 200));
    EXPECT_EQ(early.ParEnd, 3);

    // The members are fixed: a control that changes its group later does not
    // join the panel that is already open.
    Group_Class& mixer = openPanel(kMixer);
    Vozavor_DI1_Module::descriptorAt(19).Group = kMixer;
    mixer.ShowMe();
    EXPECT_EQ(mixer.ParEnd, 3);
}

TEST_F(GroupPanels, HitTestEveryEdgeStrictlyAndKeepTheCornerZoneEmpty)
{
    Group_Class& mixer = openPanel(kMixer);
    ASSERT_EQ(boxOf(kOsc1Level), QRect(33, 18, 54, 56));
    struct Case {
        QPoint at;
        std::int64_t reached;
    };
    const Case cases[] = {
        { { 33, 40 }, -1 }, // on the left edge
        { { 34, 40 }, kOsc1Level }, { { 87, 40 }, -1 }, // on the right edge (33 + 54)
        { { 86, 40 }, kOsc1Level }, { { 60, 18 }, -1 }, // on the top edge
        { { 60, 74 }, -1 }, // on the bottom edge (18 + 56)
        { { 60, 73 }, kOsc1Level }, { { 35, 20 }, -1 }, // inside the box, but in the corner zone
        { { 39, 24 }, -1 }, { { 40, 24 }, kOsc1Level }, { { 39, 25 }, kOsc1Level }, { { 45, 20 }, kOsc1Level },
        { { 100, 100 }, -1 }, // empty panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        const PressResult result = press(mixer, c.at.x(), c.at.y());
        EXPECT_EQ(result.reached, c.reached);
        // A knob takes its press; a miss is never taken.
        EXPECT_EQ(result.taken, c.reached >= 0);
    }

    // The sequence-length panel lies wholly in the corner zone, and every
    // press on it is hit-tested (not released: that opens the value menu).
    Group_Class& length = openPanel(99);
    EXPECT_EQ(press(length, 5, 5, false).reached, kSequenceLength);
    EXPECT_EQ(press(length, 39, 21, false).reached, kSequenceLength);
    EXPECT_EQ(press(length, 0, 5, false).reached, -1);
}

TEST_F(GroupPanels, GiveOverlappingBoxesToTheLowerVisibleIndex)
{
    Group_Class& mixer = openPanel(kMixer);
    // The second knob laid over the first.
    ParameterDescriptor& upper = Vozavor_DI1_Module::descriptorAt(kOsc2Level);
    upper.Left = 40;
    upper.Top = 30;
    EXPECT_EQ(press(mixer, 60, 50).reached, kOsc1Level);
    Vozavor_DI1_Module::descriptorAt(kOsc1Level).Visible = false;
    EXPECT_EQ(press(mixer, 60, 50).reached, kOsc2Level);
    Vozavor_DI1_Module::descriptorAt(kOsc2Level).Visible = false;
    EXPECT_EQ(press(mixer, 60, 50).reached, -1);
}

TEST_F(GroupPanels, KeepDragsAndTheReleaseForTheKnobThatTookThePress)
{
    Pref_Module::Pref_Control[1] = 1; // linear vertical motion
    Group_Class& mixer = openPanel(kMixer);
    host->show();
    mixer.ShowMe();
    Declaration_Module::EVL_EDIT.SetParamChange(kOsc1Level, 60);
    clearSent();

    const QPoint onKnob(60, 40);
    sendMouse(mixer, QEvent::MouseButtonPress, onKnob, Qt::LeftButton);
    EXPECT_TRUE(control(kOsc1Level).DragOn);
    // Far above the panel and then far to its right, over nothing.
    sendMouse(mixer, QEvent::MouseMove, { 60, -400 }, Qt::LeftButton);
    sendMouse(mixer, QEvent::MouseMove, { 900, -400 }, Qt::LeftButton);
    EXPECT_EQ(stored(kOsc1Level), 127);
    EXPECT_EQ(control(kOsc1Level).xValue, 127);
    const std::vector<Nrpn> sent = sentNrpns();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), Nrpn(control(kOsc1Level).NRPN, 127));
    sendMouse(mixer, QEvent::MouseButtonRelease, { 900, -400 }, Qt::NoButton);
    EXPECT_FALSE(control(kOsc1Level).DragOn);
    EXPECT_EQ(mixer.CurControl, kOsc1Level);
}

TEST_F(GroupPanels, TurnTheWheelForTheControlUnderTheLastMouseMove)
{
    Group_Class& mixer = openPanel(kMixer);
    mixer.ShowMe();
    Declaration_Module::EVL_EDIT.SetParamChange(kOsc1Level, 60);
    clearSent();

    // No move yet: (0, 0) is over nothing, wherever the wheel event is.
    EXPECT_FALSE(mixer.Event_MouseWheel(60, 40, 0, 1));
    EXPECT_TRUE(sentNrpns().empty());

    mixer.Event_MouseMove(60, 40);
    // The event's own position (over the other knob) is not consulted, and
    // the control's answer (never taken) is the panel's.
    EXPECT_FALSE(mixer.Event_MouseWheel(140, 40, 0, 1));
    EXPECT_EQ(stored(kOsc1Level), 61);
    EXPECT_EQ(sentNrpns(), std::vector<Nrpn>({ { control(kOsc1Level).NRPN, 61 } }));
    EXPECT_EQ(stored(kOsc2Level), 0);

    mixer.Event_MouseMove(5, 150);
    clearSent();
    EXPECT_FALSE(mixer.Event_MouseWheel(60, 40, 0, 1));
    EXPECT_TRUE(sentNrpns().empty());
}

TEST_F(GroupPanels, LayTheSliceOfTheArtworkThatBelongsToTheirGroup)
{
    struct Case {
        std::int64_t group;
        QRect slice;
    };
    const Case cases[] = {
        { kMixer, { 480, 100, 201, 200 } },
        { 16, { 626, 500, 486, 100 } },
        { 1, { 0, 100, 480, 100 } },
        { 7, { 0, 600, 616, 100 } },
        { 14, { 616, 600, 496, 100 } },
        { 17, { 0, 0, 240, 100 } },
        { 19, { 240, 0, 230, 100 } },
        { 18, { 470, 0, 116, 100 } },
        { 15, { 856, 0, 260, 100 } },
        { 99, {} },
        { 5, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Group_Class& panel = openPanel(c.group);
        EXPECT_EQ(panel.backgroundSlice(), c.slice);
        EXPECT_EQ(panel.testAttribute(Qt::WA_OpaquePaintEvent), !c.slice.isEmpty());
    }

    // Composed: the slice everywhere but in the visible members' boxes; a
    // hidden member leaves the slice visible in its box.
    Group_Class& mixer = openPanel(kMixer);
    mixer.ShowMe();
    Vozavor_DI1_Module::descriptorAt(kSubLevel).Visible = false;
    const QImage shown = mixer.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage slice = Back_Module::di1_back.copy(480, 100, 201, 200).convertToFormat(shown.format());
    EXPECT_TRUE(sameIn(shown, slice, QRect(0, 0, 201, 17)));
    EXPECT_TRUE(sameIn(shown, slice, boxOf(kSubLevel)));
    EXPECT_FALSE(sameIn(shown, slice, boxOf(kOsc1Level)));
}

TEST_F(GroupPanels, RepaintOnlyTheBoxOfOneValueAndTheWholePanelForAllValues)
{
    Group_Class& mixer = openPanel(kMixer);
    host->show();
    mixer.ShowMe();
    PaintRecorder paints(&mixer);
    paints.settle();

    const QImage before = mixer.BUFF.copy();
    mixer.Par_SetValue(kOsc1Level, 90, false);
    // The new face is in the buffer at once, and only its box is asked for.
    EXPECT_FALSE(sameIn(before, mixer.BUFF, boxOf(kOsc1Level)));
    EXPECT_EQ(paints.painted(), QRegion(boxOf(kOsc1Level)));
    EXPECT_EQ(control(kOsc1Level).xValue, 90);
    paints.settle();

    // All values from the edit buffer, whatever the controls showed, with
    // nothing sent.
    clearSent();
    auto& image = Declaration_Module::EVL_EDIT.image();
    image[kOsc1Level] = 11;
    image[kOsc2Level] = 22;
    image[kSubLevel] = 33;
    mixer.ParamS_SetValueS();
    EXPECT_EQ(paints.painted(), QRegion(mixer.rect()));
    EXPECT_TRUE(sentNrpns().empty());
    EXPECT_EQ(control(kOsc1Level).xValue, 11);
    EXPECT_EQ(control(kOsc2Level).xValue, 22);
    EXPECT_EQ(control(kSubLevel).xValue, 33);
}

TEST_F(GroupPanels, ShowTheEditBuffersValuesWhenShownAgain)
{
    Group_Class& mixer = openPanel(kMixer);
    mixer.ShowMe();
    mixer.HideMe();
    EXPECT_FALSE(mixer.IsVisible);
    EXPECT_TRUE(mixer.isHidden());
    EXPECT_FALSE(surface.isPanelVisible(kMixer));

    Declaration_Module::EVL_EDIT.image()[kOsc2Level] = 99;
    mixer.ShowMe();
    EXPECT_TRUE(surface.isPanelVisible(kMixer));
    EXPECT_EQ(control(kOsc2Level).xValue, 99);
    const QImage shown = mixer.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage face = control(kOsc2Level).ImageX;
    const QRect box = boxOf(kOsc2Level);
    QImage expected = Back_Module::di1_back.copy(480 + box.x(), 100 + box.y(), box.width(), box.height())
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        p.drawImage(0, 0, face);
    }
    EXPECT_TRUE(sameIn(shown.copy(box), expected, QRect(QPoint(), box.size())));

    // setPosition keeps the position given, also when it is the current one.
    mixer.setPosition(mixer.x(), mixer.y());
    EXPECT_EQ(mixer.mLeft, mixer.x());
    mixer.setPosition(480, 0);
    EXPECT_EQ(mixer.pos(), QPoint(480, 0));
    EXPECT_EQ(mixer.mLeft, 480);
    EXPECT_EQ(mixer.mTop, 0);
}

TEST_F(GroupPanels, ShowTheSequenceLengthOverWhatLiesBehindThem)
{
    Group_Class& length = openPanel(99);
    // The sequencer page marks the panel visible without showing it.
    length.IsVisible = true;
    EXPECT_TRUE(surface.isPanelVisible(99));
    const QRgb untouched = length.BUFF.pixel(1, 1);
    EXPECT_EQ(qAlpha(untouched), 0);

    Declaration_Module::EVL_EDIT.image()[kSequenceLength] = 15;
    Declaration_Module::EVL_EDIT.Display_SeqLength();
    EXPECT_EQ(control(kSequenceLength).xValue, 15);
    // The value box is drawn; nothing is laid under it.
    int opaque = 0;
    for (int y = 0; y < length.BUFF.height(); ++y) {
        for (int x = 0; x < length.BUFF.width(); ++x) {
            opaque += qAlpha(length.BUFF.pixel(x, y)) == 255;
        }
    }
    EXPECT_GT(opaque, 200);
}
