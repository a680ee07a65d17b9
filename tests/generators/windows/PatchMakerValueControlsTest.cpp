// The patch maker's value controls (a parameter control on a canvas of its
// own) and its lock toggles.
#include "PatchMakerTestFixture.h"

#include "controls/ZubVirCont.h"
#include "generators/windows/PM_lock_Class.h"
#include "generators/windows/PatchMakerArtwork.h"
#include "generators/windows/PatchMakerWindow.h"
#include "generators/windows/Single_Class.h"
#include "model/Declaration_Module.h"
#include "model/ParameterTable.h"

#include <QApplication>
#include <QTest>

namespace {

using ValueControls = PatchMakerTest;

std::int64_t shown(std::int64_t byte)
{
    // The value the editor's control for this byte shows, held in ParV.
    return Vozavor_DI1_Module::ParV[static_cast<std::size_t>(byte)]->xValue;
}

int storedByte(std::size_t byte)
{
    // The edit buffer's stored value for this byte.
    return Declaration_Module::EVL_EDIT.image()[byte];
}

std::size_t countOf(const std::vector<std::pair<int, int>>& changes, int nrpn)
{
    // Counts how many of the changes carry the given NRPN number.
    return static_cast<std::size_t>(
        std::count_if(changes.begin(), changes.end(), [nrpn](const auto& change) { return change.first == nrpn; }));
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the widget still receive and handle its paint.
        return false;
    }
};

// What a canvas paints by itself, on a clear picture.
QImage ownPaint(QWidget& widget)
{
    QImage picture(widget.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Only DrawChildren is passed, so no window background is drawn. The picture holds only what
    // the widget and its children paint over transparency.
    widget.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

TEST_F(ValueControls, WithoutABoxNoControlIsMadeAndTheCanvasDoesNothing)
{
    // A zero width or a zero height each count as no box. InitializeMe then makes no control, and
    // setting, clicking or the wheel change and send nothing and paint nothing.
    for (const QSize box : { QSize(0, 68), QSize(68, 0) }) {
        SCOPED_TRACE(box.width());
        Single_Class canvas;
        canvas.resize(68, 73);
        int changed = 0;
        canvas.Changed = [&changed] { ++changed; };
        canvas.InitializeMe(27, 15, "Prog Volume", 0, 20, box.width(), box.height(), 0, 127, ControlKind::Knob, 0, 62);
        EXPECT_EQ(canvas.XarV(), nullptr);
        canvas.Par_SetValue(0, 50, true);
        click(canvas, { 20, 40 });
        EXPECT_FALSE(wheel(canvas, { 20, 40 }, 1));
        EXPECT_EQ(changed, 0);
        EXPECT_TRUE(world->sentBytes().empty());
        const QImage painted = ownPaint(canvas);
        EXPECT_EQ(painted, [&] {
            QImage clear(painted.size(), painted.format());
            clear.fill(Qt::transparent);
            return clear;
        }());
    }
    // A box-less call leaves an earlier control as it was.
    Single_Class canvas;
    canvas.InitializeMe(27, 15, "Prog Volume", 0, 20, 68, 68, 0, 127, ControlKind::Knob, 0, 62);
    const ZubVirCont* made = canvas.XarV();
    ASSERT_NE(made, nullptr);
    // This call's width of 0 leaves the first control, for byte 27, in place rather than making
    // one for byte 87.
    canvas.InitializeMe(87, 17, "BPM", 0, 20, 0, 65, 30, 250, ControlKind::Knob, 6, 167);
    EXPECT_EQ(canvas.XarV(), made);
    EXPECT_EQ(made->xIndex, 27);
}

TEST_F(ValueControls, AClickOnTheArpeggiatorFlipsItOnceSendsOnceAndRaisesChangedOnce)
{
    PatchMakerWindow& w = window();
    w.Event_Activate();
    ASSERT_EQ(storedByte(91), 0);
    int changed = 0;
    w.ARPX().Changed = [&changed] { ++changed; };
    press(w.ARPX(), { 30, 20 });
    // A drag between press and release must not flip the value a second time.
    drag(w.ARPX(), { 30, 40 });
    release(w.ARPX(), { 30, 40 });

    EXPECT_EQ(changed, 1);
    EXPECT_EQ(storedByte(91), 1);
    EXPECT_EQ(shown(91), 1);
    EXPECT_EQ(w.ARPX().XarV()->xValue, 1);
    const std::vector<Nrpn> sent = nrpnsAfterLastDump();
    EXPECT_EQ(countOf(sent, 160), 1u);
    EXPECT_NE(std::find(sent.begin(), sent.end(), Nrpn { 160, 1 }), sent.end());
}

TEST_F(ValueControls, AKnobDragRaisesChangedOnThePressEveryStepAndTheRelease)
{
    PatchMakerWindow& w = window();
    Declaration_Module::EVL_EDIT.image()[27] = 60;
    Declaration_Module::EVL_EDIT.Display_Sound();
    w.Event_Activate();
    int changed = 0;
    w.VOLX().Changed = [&changed] { ++changed; };
    // Each upward pixel raises the value by one: from 40 to 20 is 20 pixels, taking the volume
    // from 60 to 80. Changed is raised on the press, on each of the two moves and on the release,
    // 4 in all. Two NRPN changes go out, the last being 62 with 80.
    press(w.VOLX(), { 34, 40 });
    drag(w.VOLX(), { 34, 30 });
    drag(w.VOLX(), { 34, 20 });
    release(w.VOLX(), { 34, 20 });

    EXPECT_EQ(changed, 4);
    EXPECT_EQ(storedByte(27), 80);
    EXPECT_EQ(shown(27), 80);
    EXPECT_EQ(w.VOLX().XarV()->xValue, 80);
    const std::vector<Nrpn> sent = nrpnsAfterLastDump();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent.back(), (Nrpn { 62, 80 }));
}

TEST_F(ValueControls, AWheelStepChangesAndSendsTheValueButRaisesNothingAndIsNotTaken)
{
    PatchMakerWindow& w = window();
    Declaration_Module::EVL_EDIT.image()[87] = 120;
    Declaration_Module::EVL_EDIT.Display_Sound();
    w.Event_Activate();
    int changed = 0;
    w.BPMX().Changed = [&changed] { ++changed; };
    // One notch of -1 moves the tempo from 120 by one. The value is sent as NRPN 167, but no
    // Changed is raised and the event stays unaccepted.
    EXPECT_FALSE(wheel(w.BPMX(), { 34, 40 }, -1));

    EXPECT_EQ(changed, 0);
    const int now = storedByte(87);
    EXPECT_EQ(std::abs(now - 120), 1);
    EXPECT_EQ(shown(87), now);
    EXPECT_EQ(w.BPMX().XarV()->xValue, now);
    EXPECT_EQ(nrpnsAfterLastDump(), (std::vector<Nrpn> { { 167, now } }));
}

TEST_F(ValueControls, APressReachesTheControlShiftedByItsPlaceOnTheCanvas)
{
    PatchMakerWindow& w = window();
    // The control stands at (0,4) on its canvas. A press at (20,40) reaches it as (20,36), the
    // point less that offset.
    ASSERT_EQ(w.VOLX().XarV()->Left, 0);
    ASSERT_EQ(w.VOLX().XarV()->Top, 4);
    press(w.VOLX(), { 20, 40 });
    EXPECT_EQ(w.VOLX().XarV()->X_onMouseDown, 20);
    EXPECT_EQ(w.VOLX().XarV()->Y_onMouseDown, 36);
    release(w.VOLX(), { 20, 40 });
}

TEST_F(ValueControls, SettingAValueShowsItClampedAndSendsItOnlyWhenAsked)
{
    PatchMakerWindow& w = window();
    const Bytes before = imageOf(Declaration_Module::EVL_EDIT);
    // 300 lies past the tempo's top of 250 and is clamped to it. With false the value is only
    // shown; with true it is also stored and sent as NRPN 167.
    w.BPMX().Par_SetValue(5, 300, false);
    EXPECT_EQ(w.BPMX().XarV()->xValue, 250);
    EXPECT_EQ(imageOf(Declaration_Module::EVL_EDIT), before);
    EXPECT_TRUE(world->sentBytes().empty());

    w.BPMX().Par_SetValue(5, 300, true);
    EXPECT_EQ(storedByte(87), 250);
    EXPECT_EQ(shown(87), 250);
    EXPECT_EQ(nrpnsAfterLastDump(), (std::vector<Nrpn> { { 167, 250 } }));
}

TEST_F(ValueControls, ALockClickFlipsAndRepaintsItRaisingNothingAndWritingItAlwaysRepaints)
{
    QWidget host;
    host.resize(40, 40);
    // The host owns the lock as its child, and painting is counted only once the host is exposed.
    auto* lock = new PM_lock_Class(&host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();
    PaintCounter counter(*lock);
    const QImage strip = PatchMakerArtwork::picture(PatchMakerArtwork::kLockButton);
    const auto frame
        = [&strip](int x) { return strip.copy(x, 0, 12, 12).convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    EXPECT_EQ(ownPaint(*lock), frame(0));

    // Pending events are processed before and after the act, so only paints the act caused are
    // counted.
    const auto repaintsAfter = [&](const std::function<void()>& act) {
        QApplication::processEvents();
        const int before = counter.paints;
        act();
        QApplication::processEvents();
        return counter.paints > before;
    };
    EXPECT_TRUE(repaintsAfter([&] { click(*lock, { 6, 6 }); }));
    EXPECT_TRUE(lock->ON());
    EXPECT_EQ(ownPaint(*lock), frame(12));
    // A press near the corner at (1,11) still toggles the lock.
    EXPECT_TRUE(repaintsAfter([&] { click(*lock, { 1, 11 }); }));
    EXPECT_FALSE(lock->ON());
    // setON repaints even when the state does not change, here false to false.
    EXPECT_TRUE(repaintsAfter([&] { lock->setON(false); }));
    EXPECT_FALSE(lock->ON());
    EXPECT_TRUE(repaintsAfter([&] { lock->setON(true); }));
    EXPECT_EQ(ownPaint(*lock), frame(12));
}

TEST_F(ValueControls, TheLockPictureHoldsAnOpenGreyPadlockAndALitAmberOne)
{
    const QImage strip = PatchMakerArtwork::picture(PatchMakerArtwork::kLockButton);
    // The strip must be 24 by 12: the open padlock on the left, the lit one on the right.
    ASSERT_EQ(strip.size(), QSize(24, 12));
    const auto amber = [](QRgb p) { return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) > 120 && qBlue(p) < 100; };
    const auto count = [&strip](int left, const std::function<bool(QRgb)>& test) {
        int n = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = left; x < left + 12; ++x)
                n += test(strip.pixel(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(0, amber), 0);
    EXPECT_GT(count(12, amber), 20);
    // Both stand on the panel with clear corners.
    for (int left : { 0, 12 }) {
        EXPECT_GT(count(left, [](QRgb p) { return qAlpha(p) > 200; }), 30) << left;
        // The top-left pixel of each frame must be fully transparent.
        EXPECT_EQ(qAlpha(strip.pixel(left, 0)), 0) << left;
    }
}

} // namespace
