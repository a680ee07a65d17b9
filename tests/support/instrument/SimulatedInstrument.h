#pragma once

#include "MidiByteStream.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// A simulated Vovaze AS-1 at the other end of the MIDI cable: its edit
// buffer, ten banks of 99 programs and its global values; it answers the
// editor's requests with dumps, stores program writes and edit-buffer dumps,
// applies NRPN changes and follows bank select and program change on its
// global channel (0 meaning all channels). On command it turns a knob (sends
// an NRPN as a panel edit), selects a program, sends an identity reply or
// an unasked dump.
//
// It can go silent, answer late, cut what it sends into small packets, and
// damage its next dump. It records every message it receives, whole.
//
// The core keeps no clock of its own: its owner sets the time before each
// call, and takes the packets that are due. The NRPN-to-byte map is the
// program model's; its tables must be built before NRPNs arrive.
class SimulatedInstrument {
public:
    using Bytes = std::vector<std::uint8_t>;

    enum class Damage {
        None,
        // One byte of the packed image missing: a dump of a wrong length.
        Length,
        // The dump cut off before its F7.
        Cut,
        // A program dump for bank 10 (applies to the next program dump).
        Bank,
        // The maker's identifier of the header replaced by 7D.
        Maker,
    };

    SimulatedInstrument();

    // Milliseconds on the owner's clock; answers fall due at this time plus
    // the answer delay.
    void setTime(std::int64_t nowMs) { now_ = nowMs; }
    std::int64_t time() const { return now_; }

    // One packet as it arrived on the instrument's MIDI input.
    void receive(const Bytes& packet);
    // Every message received, in order; SysEx reassembled from its packets.
    const std::vector<Bytes>& received() const { return received_; }
    void clearReceived() { received_.clear(); }

    // The panel. A knob sends the NRPN on the instrument's channel and
    // changes its own memory the way a received one would; a selection sends
    // bank select and program change and loads that slot.
    void turnKnob(std::int64_t nrpn, std::int64_t value);
    void selectProgram(int bank, int program);
    void sendIdentityReply();
    void sendEditBufferDump();
    void sendProgramDump(int bank, int program);
    void sendGlobalDump();

    // Behaviour.
    void setSilent(bool silent) { silent_ = silent; }
    void setAnswerDelay(std::int64_t milliseconds) { answerDelayMs_ = milliseconds; }
    // Bytes per packet; 0 sends every transmission as one packet.
    void setSplit(std::size_t bytes) { split_ = bytes; }
    // Damages the next dump it sends (the next program dump for Bank).
    void damageNextDump(Damage damage) { damage_ = damage; }
    void setVersion(std::uint8_t mainVersion, std::uint8_t voiceMinor, std::uint8_t voiceMajor);

    // Packets whose time has come, oldest first, and when the next one is due.
    std::vector<Bytes> takeDuePackets();
    std::optional<std::int64_t> nextDueTime() const;

    // Memory.
    const Bytes& editBuffer() const { return editBuffer_; }
    const Bytes& program(int bank, int program) const;
    const Bytes& globals() const { return globals_; }
    void setGlobal(std::size_t entry, std::uint8_t value);
    // The channel messages are sent on, 0..15.
    int sendChannel() const;
    static bool isSlot(int bank, int program);

    static std::optional<Damage> damageNamed(const std::string& name);

private:
    struct Pending {
        std::int64_t due = 0;
        Bytes packet;
    };

    void handle(const Bytes& message);
    void handleSysex(const Bytes& message);
    void handleControlChange(std::uint8_t controller, std::uint8_t value);
    void applyNrpn(std::int64_t number, std::int64_t value);
    bool listensOn(std::uint8_t status) const;
    void loadSlot(int bank, int program);

    // An answer to a request (late when a delay is set) or a transmission of
    // the panel (at once).
    void answer(Bytes message);
    void transmit(Bytes message, std::int64_t due);
    Bytes damaged(Bytes message);

    MidiByteStream input_;
    std::vector<Bytes> received_;
    Bytes editBuffer_;
    std::vector<std::vector<Bytes>> banks_;
    Bytes globals_;
    std::array<std::uint8_t, 3> version_ { 0x25, 0x07, 0x02 };

    // NRPN registers: number high and low, value high and low.
    std::uint8_t numberHigh_ = 0x7F;
    std::uint8_t numberLow_ = 0x7F;
    std::uint8_t valueHigh_ = 0;
    int bankSelected_ = 0;
    bool sequencerOn_ = false;
    bool recording_ = false;

    std::int64_t now_ = 0;
    bool silent_ = false;
    std::int64_t answerDelayMs_ = 0;
    std::size_t split_ = 0;
    Damage damage_ = Damage::None;
    std::deque<Pending> outbox_;
};
