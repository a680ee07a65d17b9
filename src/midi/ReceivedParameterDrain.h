#pragma once

#include <cstdint>

// The action of the drain timer, and the pairs' way to their targets. The
// MIDI input queues received NRPN pairs and notes bank and program
// selections, then arms the 10 ms drain; this applies them in arrival order
// with received-data mode on, so that nothing is echoed to the instrument,
// or loads the selected program into the edit buffer. It lives with the MIDI
// service for the whole run: no window has to exist for received data to
// arrive, and closing one loses nothing that is pending.
class ReceivedParameterDrain {
public:
    // NRPN numbers with a target of their own.
    static constexpr std::int64_t kSequencerOnOffNrpn = 168;
    static constexpr std::int64_t kSequencerRecordingNrpn = 172;
    static constexpr std::int64_t kLastProgramParameterNrpn = 1023;
    static constexpr std::int64_t kFirstGlobalNrpn = 1024;
    static constexpr std::int64_t kLastGlobalNrpn = 1049;
    static constexpr std::int64_t kFirstQuickProgramNrpn = 1050;
    static constexpr std::int64_t kFirstQuickBankNrpn = 1063;
    static constexpr std::int64_t kLastQuickBankNrpn = 1075;
    // Parameter indexes below this get an undo record before they change.
    static constexpr std::int64_t kFirstIndexWithoutUndo = 100;

    // The last value received with NRPN 172: 1 while the instrument's
    // sequencer records.
    std::int64_t RecordingOn = 0;

    // The drain timer's action: one kind of work, the one pending when it
    // fires. Never re-entered: a firing while a pass runs (a receiver that
    // turned the event loop) only arms the timer again for later.
    void PArMIDITimer_Action();

    // Applies one received pair.
    void FirePar(std::int64_t number, std::int64_t value);

private:
    void applyPairs();
    void loadSelectedProgram();
    void sequencerOnOff(std::int64_t value);
    void sequencerRecording(std::int64_t value);
    void programParameter(std::int64_t number, std::int64_t value);
    void quickProgram(std::int64_t slot);

    bool running_ = false;
};
