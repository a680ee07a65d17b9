/*
 * Keeps one MIDI service for the process: a lazily made instance parented to the application,
 * which owns five QTimers, an action per timer kept in a map, and the two MIDI system objects,
 * each made on first use unless one was set. Every timeout goes through runAction, which looks up
 * that timer's action and runs it inside HandlerGuard, labelled with the timer's object name.
 * setMode and mode translate between the three-state TimerMode and QTimer's active and single-shot
 * flags, and fire runs an action at once, as a timeout would.
 */
#include "midi/MidiService.h"

#include "midi/MidiTimerActions.h"

#include "platform/HandlerGuard.h"
#include "platform/midi/RtMidiDevicePlatform.h"
#include "platform/midi/RtMidiPlatform.h"

#include <QCoreApplication>
#include <QPointer>

MidiService& MidiService::instance()
{
    // QPointer turns null once the service is deleted along with the application object, so a
    // later call builds a fresh one instead of returning a dangling reference.
    static QPointer<MidiService> service;
    if (!service) {
        service = new MidiService();
        // Goes with the application object, before the MIDI system's
        // threads could outlive what they call.
        if (QCoreApplication::instance())
            service->setParent(QCoreApplication::instance());
    }
    return *service;
}

MidiService::MidiService()
{
    // Only TimerConn starts here, repeating every 500 ms; the other four stay off until something
    // arms them.
    prepare(PArMIDITimer, "PArMIDITimer", kPArMIDITimerMs, TimerMode::Off);
    prepare(TimerNote, "TimerNote", kTimerNoteMs, TimerMode::Off);
    prepare(WinMIDITimer, "WinMIDITimer", kWinMIDITimerMs, TimerMode::Off);
    prepare(SearchForIF, "SearchForIF", kSearchForIFMs, TimerMode::Off);
    prepare(TimerConn, "TimerConn", kTimerConnMs, TimerMode::Multiple);
    // The lambda captures this; drain_ is a member, so it lives exactly as long as the timer that
    // calls it.
    setAction(PArMIDITimer, [this] { drain_.PArMIDITimer_Action(); });
    setAction(TimerNote, &MidiTimerActions::TimerNote_Action);
    setAction(WinMIDITimer, &MidiTimerActions::WinMIDITimer_Action);
    setAction(SearchForIF, &MidiTimerActions::SearchForIF_Action);
    setAction(TimerConn, &MidiTimerActions::TimerConn_Action);
}

MidiService::~MidiService()
{
    // Stops each of the five timers so that none stays active while the service is taken down.
    for (QTimer* timer : { &PArMIDITimer, &TimerNote, &WinMIDITimer, &SearchForIF, &TimerConn })
        timer->stop();
}

void MidiService::prepare(QTimer& timer, const char* name, int periodMs, TimerMode initialMode)
{
    timer.setObjectName(QString::fromLatin1(name));
    timer.setInterval(periodMs);
    timer.setTimerType(Qt::PreciseTimer);
    // The timer is captured by reference, which holds because every timer is a member of this
    // service; with this as context, the connection ends with the service.
    connect(&timer, &QTimer::timeout, this, [this, &timer] { runAction(timer); });
    setMode(timer, initialMode);
}

MidiPlatform& MidiService::platform()
{
    // A platform set through setPlatform before the first call keeps the default RtMidiPlatform
    // from ever being made; setPlatform destroys whatever object it replaces.
    if (!platform_)
        platform_ = std::make_unique<RtMidiPlatform>();
    return *platform_;
}

void MidiService::setPlatform(std::unique_ptr<MidiPlatform> platform)
{
    platform_ = std::move(platform);
}

MidiDevicePlatform& MidiService::devices()
{
    if (!devices_)
        devices_ = std::make_unique<RtMidiDevicePlatform>();
    return *devices_;
}

void MidiService::setDevices(std::unique_ptr<MidiDevicePlatform> devices)
{
    devices_ = std::move(devices);
}

void MidiService::setMode(QTimer& timer, TimerMode mode)
{
    switch (mode) {
    case TimerMode::Off:
        timer.stop();
        break;
    case TimerMode::Single:
        timer.setSingleShot(true);
        // QTimer::start restarts a timer that is already running, so setting Single or Multiple
        // again restarts its full interval.
        timer.start();
        break;
    case TimerMode::Multiple:
        timer.setSingleShot(false);
        timer.start();
        break;
    }
}

MidiService::TimerMode MidiService::mode(const QTimer& timer)
{
    // A single-shot timer that has fired is inactive, so it reads Off, not Single.
    if (!timer.isActive())
        return TimerMode::Off;
    return timer.isSingleShot() ? TimerMode::Single : TimerMode::Multiple;
}

void MidiService::setAction(QTimer& timer, std::function<void()> action)
{
    actions_[&timer] = std::move(action);
}

void MidiService::fire(QTimer& timer)
{
    // Stopping first makes mode() read Off afterwards, matching a real single-shot timeout; a
    // repeating timer keeps running.
    if (timer.isSingleShot())
        timer.stop();
    runAction(timer);
}

void MidiService::runAction(QTimer& timer)
{
    const auto found = actions_.find(&timer);
    // A timer with no action, or with an empty function, times out without effect.
    if (found == actions_.end() || !found->second)
        return;
    // For example, the TimerNote timer runs under the label "TimerNote action".
    const QByteArray where = timer.objectName().toLatin1() + " action";
    // A copy, so an action may replace itself.
    const std::function<void()> action = found->second;
    HandlerGuard::run(where.constData(), action);
}
