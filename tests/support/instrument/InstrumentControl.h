#pragma once

#include "SimulatedInstrument.h"

#include <cstdint>
#include <vector>

// What a test does with the simulated instrument at the other end of the
// cable, wherever it runs: in the test's own process or as a process of its
// own. Every call takes effect before it returns; what the instrument sends
// reaches the editor on the MIDI road of the place it runs.
class InstrumentControl {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Damage = SimulatedInstrument::Damage;

    virtual ~InstrumentControl() = default;

    virtual void turnKnob(std::int64_t nrpn, std::int64_t value) = 0;
    virtual void selectProgram(int bank, int program) = 0;
    virtual void sendIdentityReply() = 0;
    virtual void sendEditBufferDump() = 0;
    virtual void sendProgramDump(int bank, int program) = 0;

    virtual void setSilent(bool silent) = 0;
    virtual void setAnswerDelay(std::int64_t milliseconds) = 0;
    virtual void setSplit(std::size_t bytes) = 0;
    virtual void damageNextDump(Damage damage) = 0;
    virtual void setGlobal(std::size_t entry, std::uint8_t value) = 0;

    virtual Bytes editBuffer() = 0;
    virtual Bytes program(int bank, int program) = 0;
    virtual Bytes globals() = 0;
    virtual std::vector<Bytes> received() = 0;
    virtual void clearReceived() = 0;
};
