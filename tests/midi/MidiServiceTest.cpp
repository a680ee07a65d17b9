/*
 * Checks the MidiService singleton, which owns the MIDI timers, each with an interval, a TimerMode
 * and an action that fire runs. The mode says whether a timer is off, fires once and turns Off, or
 * keeps repeating. setAction installs the callback, and fire runs it without letting its
 * exceptions out. instance() returns one object for the whole run, so actions and modes set in one
 * test remain for later ones.
 */
#include "midi/MidiService.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Mode = MidiService::TimerMode;

TEST(MidiServiceTest, TimersStartWithTheirPeriodsAndModes)
{
    MidiService& service = MidiService::instance();
    struct Case {
        QTimer& timer;
        int period;
        Mode mode;
    };
    const Case cases[] = {
        { service.PArMIDITimer, 10, Mode::Off },
        { service.TimerNote, 10, Mode::Off },
        { service.WinMIDITimer, 100, Mode::Off },
        { service.SearchForIF, 1000, Mode::Off },
        { service.TimerConn, 500, Mode::Multiple },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer.objectName().toStdString());
        EXPECT_EQ(c.timer.interval(), c.period);
        EXPECT_EQ(MidiService::mode(c.timer), c.mode);
    }
    EXPECT_EQ(&MidiService::instance(), &service) << "one service for the run";
}

TEST(MidiServiceTest, FiringRunsTheInstalledActionAndEndsASingleShot)
{
    MidiService& service = MidiService::instance();
    int drains = 0;
    // Fired before the counting action is installed, so this call cannot raise drains; the 1 below
    // comes only from the Single firing.
    service.fire(service.PArMIDITimer);
    service.setAction(service.PArMIDITimer, [&] { ++drains; });

    MidiService::setMode(service.PArMIDITimer, Mode::Single);
    // A Single timer is set Off once its action has run.
    service.fire(service.PArMIDITimer);
    EXPECT_EQ(drains, 1);
    EXPECT_EQ(MidiService::mode(service.PArMIDITimer), Mode::Off);

    // An action that leaves its timer alone (the key scan stops itself once
    // no key is held).
    service.setAction(service.TimerNote, [] {});
    MidiService::setMode(service.TimerNote, Mode::Multiple);
    service.fire(service.TimerNote);
    EXPECT_EQ(MidiService::mode(service.TimerNote), Mode::Multiple) << "a repeating timer keeps running";
}

TEST(MidiServiceTest, AFailingActionEndsOnlyItself)
{
    MidiService& service = MidiService::instance();
    int ticks = 0;
    service.setAction(service.TimerConn, [&] {
        ++ticks;
        throw std::runtime_error("status tick failed");
    });
    // The exception stays inside fire and the action stays installed, so the second fire runs it
    // again and ticks reaches 2.
    EXPECT_NO_THROW(service.fire(service.TimerConn));
    EXPECT_NO_THROW(service.fire(service.TimerConn));
    EXPECT_EQ(ticks, 2);
}

TEST(MidiServiceTest, ATimerFiringThroughTheEventLoopRunsItsAction)
{
    MidiService& service = MidiService::instance();
    bool searched = false;
    service.setAction(service.SearchForIF, [&] { searched = true; });
    // Interval 0 makes the timer due on the next event-loop pass; qWaitFor processes events for up
    // to 5000 ms until the action has run.
    service.SearchForIF.setInterval(0);
    MidiService::setMode(service.SearchForIF, Mode::Single);
    EXPECT_TRUE(QTest::qWaitFor([&] { return searched; }, 5000));
    EXPECT_EQ(MidiService::mode(service.SearchForIF), Mode::Off);
}

} // namespace
