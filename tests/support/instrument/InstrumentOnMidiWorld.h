#pragma once

#include "InstrumentControl.h"
#include "SimulatedInstrument.h"
#include "platform/midi/MidiWorld.h"

#include <functional>
#include <string>

// The simulated instrument plugged into the in-memory MIDI world: one source
// and one destination, both listed with the instrument's model and name.
// Whatever the editor sends to the destination reaches the instrument at
// once; what the instrument sends waits until deliver() hands the packets
// that are due by the tick clock in use (the test's fake clock) to the
// editor's input, one packet each. Nothing runs by itself and nothing sleeps.
class InstrumentOnMidiWorld : public InstrumentControl {
public:
    static constexpr const char* kModel = "Vovaze AS-1";
    static constexpr const char* kName = "Vovaze AS-1";

    explicit InstrumentOnMidiWorld(
        MidiWorld& world, const std::string& model = kModel, const std::string& name = kName);
    ~InstrumentOnMidiWorld() override;
    InstrumentOnMidiWorld(const InstrumentOnMidiWorld&) = delete;
    InstrumentOnMidiWorld& operator=(const InstrumentOnMidiWorld&) = delete;

    // Hands every packet due by now to the editor; returns how many.
    int deliver();
    // Hot-plug: the instrument's two endpoints leave the world.
    void unplug();

    MidiObjectRef source() const { return source_; }
    MidiObjectRef destination() const { return destination_; }

    void turnKnob(std::int64_t nrpn, std::int64_t value) override;
    void selectProgram(int bank, int program) override;
    void sendIdentityReply() override;
    void sendEditBufferDump() override;
    void sendProgramDump(int bank, int program) override;
    void setSilent(bool silent) override { core_.setSilent(silent); }
    void setAnswerDelay(std::int64_t milliseconds) override { core_.setAnswerDelay(milliseconds); }
    void setSplit(std::size_t bytes) override { core_.setSplit(bytes); }
    void damageNextDump(Damage damage) override { core_.damageNextDump(damage); }
    void setGlobal(std::size_t entry, std::uint8_t value) override { core_.setGlobal(entry, value); }
    Bytes editBuffer() override { return core_.editBuffer(); }
    Bytes program(int bank, int program) override { return core_.program(bank, program); }
    Bytes globals() override { return core_.globals(); }
    std::vector<Bytes> received() override { return core_.received(); }
    void clearReceived() override { core_.clearReceived(); }

private:
    void syncTime();

    MidiWorld& world_;
    SimulatedInstrument core_;
    MidiObjectRef source_ = kNoMidiObject;
    MidiObjectRef destination_ = kNoMidiObject;
    std::function<void(const MidiWorld::Event&)> previousObserver_;
};
