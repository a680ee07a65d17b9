/*
 * Checks the three MIDI activity lamps, IN, KBD and OUT, each with a flag M_*, a drawn canvas C_*
 * and its own single-shot 500 ms timer. Trigger_* lights a lamp and starts its timer; the timer
 * firing, or Timer_*_Action called directly, darkens it again. Colours are read from the centre
 * pixel of a lamp in a grab of the whole indicator, and repaints are counted through an event
 * filter on one canvas. The last test routes reports through MidiLampsLink's slot and checks that
 * they cause no throw once the installed indicator is destroyed.
 */
#include "MidiTestFixture.h"

#include "midi/windows/MIDIIndicator.h"
#include "platform/widgets/DrawnCanvas.h"

#include <QApplication>

namespace {

// Counts the paint events a lamp receives.
class PaintCounter : public QObject {
public:
    // Reset by the test after the setup's own paints, so it counts only what follows.
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on, so the lamp still paints.
        return false;
    }
};

class ActivityLampsTest : public ::testing::Test {
protected:
    ActivityLampsTest()
    {
        // Shown without a window on screen, then events are processed so layout and the first
        // paint are done before any grab.
        indicator.setAttribute(Qt::WA_DontShowOnScreen);
        indicator.show();
        QApplication::processEvents();
    }

    QRgb centreOf(DrawnCanvas* lamp)
    {
        const QImage image = indicator.grab().toImage();
        // Masking drops the alpha byte, leaving 0xRRGGBB to compare.
        return image.pixel(lamp->geometry().center()) & 0xFFFFFF;
    }

    MIDIIndicator indicator;
};

TEST_F(ActivityLampsTest, LampsSitInARowAndStartDark)
{
    EXPECT_EQ(indicator.size(), QSize(60, 43));
    // Lamps are 7×7 and 16 pixels apart: x = 11, 27, 43.
    EXPECT_EQ(indicator.C_IN->geometry(), QRect(11, 0, 7, 7));
    EXPECT_EQ(indicator.C_KBD->geometry(), QRect(27, 0, 7, 7));
    EXPECT_EQ(indicator.C_OUT->geometry(), QRect(43, 0, 7, 7));
    for (DrawnCanvas* lamp : { indicator.C_IN, indicator.C_KBD, indicator.C_OUT })
        EXPECT_EQ(centreOf(lamp), 0x46350Fu);
    for (QTimer* timer : { &indicator.Timer_IN, &indicator.Timer_KBD, &indicator.Timer_OUT }) {
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(timer->interval(), 500);
        EXPECT_TRUE(timer->isSingleShot());
    }
}

TEST_F(ActivityLampsTest, EachLampLightsAndGoesDarkOnItsOwn)
{
    // Member pointers let one loop drive each lamp's trigger, darkening call, canvas and flag.
    struct Case {
        const char* name;
        void (MIDIIndicator::*trigger)();
        void (MIDIIndicator::*darken)();
        DrawnCanvas* MIDIIndicator::*lamp;
        bool MIDIIndicator::*lit;
        QRgb colour;
    };
    const Case cases[] = {
        { "IN", &MIDIIndicator::Trigger_IN, &MIDIIndicator::Timer_IN_Action, &MIDIIndicator::C_IN, &MIDIIndicator::M_IN,
            0xD9AD48 },
        { "KBD", &MIDIIndicator::Trigger_KBD, &MIDIIndicator::Timer_KBD_Action, &MIDIIndicator::C_KBD,
            &MIDIIndicator::M_KBD, 0xD9AD48 },
        { "OUT", &MIDIIndicator::Trigger_OUT, &MIDIIndicator::Timer_OUT_Action, &MIDIIndicator::C_OUT,
            &MIDIIndicator::M_OUT, 0xBADC45 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (indicator.*c.trigger)();
        EXPECT_TRUE(indicator.*c.lit);
        EXPECT_EQ(centreOf(indicator.*c.lamp), c.colour);
        // While one lamp is lit, the other two stay dark.
        for (const Case& other : cases)
            if (&other != &c)
                EXPECT_FALSE(indicator.*other.lit) << other.name << " stays dark";
        (indicator.*c.darken)();
        EXPECT_FALSE(indicator.*c.lit);
        EXPECT_EQ(centreOf(indicator.*c.lamp), 0x46350Fu);
    }
}

TEST_F(ActivityLampsTest, ATriggerRepaintsOnlyWhenTheLampChangesAndRestartsItsTime)
{
    PaintCounter counter;
    indicator.C_OUT->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;

    // Going from dark to lit causes one repaint.
    indicator.Trigger_OUT();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // Whether the second report starts the lamp's time afresh shows once the
    // first report's time no longer runs.
    indicator.Timer_OUT.stop();
    indicator.Trigger_OUT();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "already lit: no repaint";
    EXPECT_TRUE(indicator.Timer_OUT.isActive()) << "the 500 ms start afresh";
    EXPECT_TRUE(indicator.M_OUT);

    // Going from lit to dark repaints once more, two in total.
    indicator.Timer_OUT_Action();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);
}

TEST_F(ActivityLampsTest, TheLampGoesDarkByItself)
{
    // Due at once, so the event loop's next pass fires it.
    indicator.Timer_IN.setInterval(0);
    // The timer only runs once events are processed, so the flag is still set here.
    indicator.Trigger_IN();
    EXPECT_TRUE(indicator.M_IN);
    QApplication::processEvents();
    EXPECT_FALSE(indicator.M_IN);
}

TEST_F(ActivityLampsTest, InstalledIndicatorShowsTheTransportsReportsUntilItGoes)
{
    auto owned = std::make_unique<MIDIIndicator>();
    MidiLampsLink::slot.install(owned.get());
    MidiLampsLink::slot.current().Trigger_KBD();
    EXPECT_TRUE(owned->M_KBD);
    // Destroying the indicator leaves nothing for the slot to reach; the next report must not
    // throw.
    owned.reset();
    EXPECT_NO_THROW(MidiLampsLink::slot.current().Trigger_KBD()) << "no report reaches a lamp that went";
    EXPECT_EQ(MIDIIndicator::kTopStripPlace, QRect(207, 3, 56, 12));
}

} // namespace
