#pragma once

#include "midi/MidiSends.h"
#include "shell/OneShotTimer.h"

#include <QObject>

// Commands that act on the program the instrument holds right now (add it to
// the phantom banks, open the write dialog for it, put it on the library
// clipboard, save it to a file) do not act at once: each raises its flag
// (model/EditBufferWaits.h) and requests the edit buffer. When the dump
// arrives and has become the edit buffer, every raised action runs on it, in
// the order phantom banks, write dialog, clipboard, file. A watchdog reports
// a silent instrument.
//
// The watchdog is the main window's (EditBufferWatchdog::start, installed by
// the window). Until a window has installed it, a one-shot timer of this
// service with the same action stands in. Both are window timers of the
// shell: real time runs them in the application, the tick clock in tests
// that drive timers by hand.
class PendingEditBufferActions : public QObject {
public:
    static constexpr int kWatchdogMs = 1000;

    // Raises the flag, sends the edit-buffer request (which marks the
    // instrument off-line until it answers) and (re)starts the watchdog.
    static void request(bool& flag);

    // Runs every raised action on the edit buffer, each flag lowered just
    // before its action, so a dump that arrives while a dialog of an action
    // is open cannot run it again. A cancelled dialog or a refused question
    // ends only its own action; so does a failure, which is reported on
    // standard error. Installed as the receive router's pending-action hook.
    static void runRaised();

    // The watchdog's action: "Check connection." once when the phantom,
    // clipboard (or library) action still waits, once more when the file or
    // write action does; then every flag is lowered, so a late dump only
    // becomes the edit buffer.
    static void TimerED_Action();

    // (Re)starts the window's watchdog, or the stand-in when no window has
    // installed one.
    static void restartWatchdog();

    // The stand-in watchdog: whether it runs, and its expiry when the tick
    // clock has reached its due time (for tests; OneShotTimer::fireDue fires
    // it too).
    static bool standInWatchdogActive();
    static void fireStandInWatchdogIfDue();

private:
    PendingEditBufferActions();
    static PendingEditBufferActions& instance();
    OneShotTimer timer_;
};

namespace RUD_MIDI_Module {

// The starters of the four pending actions.
void req_DUMP_toPHAN();
void req_DUMP_toWRITE();
void req_DUMP_toCOPY();
void req_DUMP_toSAVE();

} // namespace RUD_MIDI_Module
