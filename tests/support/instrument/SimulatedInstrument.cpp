/*
 * Carries out the simulated instrument. Whole messages arrive from the MidiByteStream, which calls
 * handle(); each is recorded, then handled as a SysEx request or dump, or as a control change or
 * program change on the listening channel. NRPN numbers and values are built from four controller
 * registers and applied to the edit buffer, the global values or two sequencer flags. Everything
 * sent, whether an answer or a panel action, goes through transmit(), which splits it into packets
 * and keeps the outbox ordered by due time. Answers get the answer delay, and dumps first pass
 * through damaged(), which spends the one pending damage. The owner sets the time, then calls
 * takeDuePackets().
 */
#include "SimulatedInstrument.h"

#include "InstrumentContents.h"
#include "InstrumentMessages.h"
#include "InstrumentProtocol.h"
#include "model/ParameterTable.h"

#include <algorithm>
#include <stdexcept>

using namespace InstrumentProtocol;

namespace {

// Low nibble of a channel status byte: the channel, 0..15.
constexpr std::uint8_t kChannelMask = 0x0F;
// High nibble of a status byte: the kind of message, compared with kControlChange and
// kProgramChange.
constexpr std::uint8_t kStatusKind = 0xF0;
// Upper bound of the clamp in applyNrpn, so an NRPN value of 300 is stored as 255.
constexpr std::int64_t kLargestByteValue = 255;
// How much of a dump a cut leaves: enough to look like the start of one.
constexpr std::size_t kCutKeeps = 600;
// The foreign maker's one-byte identifier, padded to the header's three.
constexpr std::array<std::uint8_t, kMakerLength> kForeignMaker = { kNonCommercialMaker, 0x00, 0x00 };

} // namespace

// The stream's handler calls back into this object, so each whole message reassembled from
// receive() goes to handle().
SimulatedInstrument::SimulatedInstrument()
    : input_([this](const Bytes& message) { handle(message); })
    , globals_(InstrumentContents::globals())
{
    // Every slot of every bank starts with InstrumentContents' image for it. The edit buffer then
    // starts as a copy of bank 0, program 0, so edits to it leave that slot unchanged.
    banks_.resize(kBankCount);
    for (int bank = 0; bank < kBankCount; ++bank) {
        for (int slot = 0; slot < kProgramsPerBank; ++slot)
            banks_[static_cast<std::size_t>(bank)].push_back(InstrumentContents::slotImage(bank, slot));
    }
    editBuffer_ = banks_[0][0];
}

bool SimulatedInstrument::isSlot(int bank, int program)
{
    return bank >= 0 && bank < kBankCount && program >= 0 && program < kProgramsPerBank;
}

const SimulatedInstrument::Bytes& SimulatedInstrument::program(int bank, int program) const
{
    if (!isSlot(bank, program))
        throw std::out_of_range("the instrument has no such slot");
    return banks_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
}

// An entry past the end of the global values is ignored; the table never grows.
void SimulatedInstrument::setGlobal(std::size_t entry, std::uint8_t value)
{
    if (entry < globals_.size())
        globals_[entry] = value;
}

void SimulatedInstrument::setVersion(std::uint8_t mainVersion, std::uint8_t voiceMinor, std::uint8_t voiceMajor)
{
    version_ = { mainVersion, voiceMinor, voiceMajor };
}

// The global channel entry holds 0 or a 1-based channel. 0 sends on index 0 and entry 5 sends on
// index 4. The mask keeps the result in 0..15, so entry 17 also gives 0.
int SimulatedInstrument::sendChannel() const
{
    const int channel = globals_[kChannelEntry];
    return channel == 0 ? 0 : (channel - 1) & kChannelMask;
}

// Entry 0 listens to every channel. Otherwise only the status byte's low nibble must match, so
// entry 3 accepts B2 but not B3.
bool SimulatedInstrument::listensOn(std::uint8_t status) const
{
    const int channel = globals_[kChannelEntry];
    return channel == 0 || (status & kChannelMask) == ((channel - 1) & kChannelMask);
}

// --- input ---

void SimulatedInstrument::receive(const Bytes& packet)
{
    input_.feed(packet);
}

void SimulatedInstrument::handle(const Bytes& message)
{
    // Recorded before any filtering, so received() also holds messages the instrument then
    // ignores, such as those on other channels.
    received_.push_back(message);
    const std::uint8_t status = message.front();
    if (status == kSysexStart) {
        handleSysex(message);
        return;
    }
    // System common and real-time bytes do nothing here, and channel messages off the listening
    // channel are dropped.
    if (status >= kSysexStart || !listensOn(status))
        return;
    // Only messages of exactly their proper length act: a control change of three bytes, a program
    // change of two. A program change loads from the bank last selected, which persists between
    // messages.
    if ((status & kStatusKind) == kControlChange && message.size() == 3)
        handleControlChange(message[1], message[2]);
    else if ((status & kStatusKind) == kProgramChange && message.size() == 2)
        loadSlot(bankSelected_, message[1]);
}

void SimulatedInstrument::handleSysex(const Bytes& message)
{
    // A SysEx whose last byte is not F7 is recorded by handle() but otherwise ignored.
    if (message.back() != kSysexEnd)
        return;
    // The identity request is checked first, by its fixed length and the bytes at positions 1, 3
    // and 4, not by the instrument's header.
    if (message.size() == kInquiryLength && message[1] == kUniversalNonRealTime && message[3] == kGeneralInformation
        && message[4] == kIdentityRequest) {
        sendIdentityReply();
        return;
    }
    if (!InstrumentMessages::hasHeader(message) || message.size() < kShortRequestLength)
        return;
    const std::uint8_t command = message[kCommandOffset];
    // Each request must have its exact length. A request for a slot that does not exist gets no
    // answer.
    if (command == kEditBufferRequest && message.size() == kShortRequestLength) {
        answer(InstrumentMessages::editBufferDump(editBuffer_));
    } else if (command == kGlobalRequest && message.size() == kShortRequestLength) {
        answer(InstrumentMessages::globalDump(globals_));
    } else if (command == kProgramRequest && message.size() == kProgramRequestLength) {
        const int bank = message[kSlotBankOffset];
        const int slot = message[kSlotProgramOffset];
        if (isSlot(bank, slot))
            answer(InstrumentMessages::programDump(bank, slot, program(bank, slot)));
    } else if (command == kProgramDump) {
        const std::optional<Bytes> image = InstrumentMessages::imageOf(message);
        const int bank = message[kSlotBankOffset];
        const int slot = message[kSlotProgramOffset];
        if (image && isSlot(bank, slot))
            banks_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)] = *image;
    } else if (command == kEditBufferDump) {
        if (const std::optional<Bytes> image = InstrumentMessages::imageOf(message))
            editBuffer_ = *image;
    }
}

void SimulatedInstrument::handleControlChange(std::uint8_t controller, std::uint8_t value)
{
    // The NRPN registers keep their values between messages, and only data entry low applies a
    // change, using the number and value high set last. With number 1 and 5 and value high 0, a
    // data entry low of 64 applies NRPN 1*128+5 = 133 with value 64. Before any number is set,
    // both registers are 7F, giving number 16383.
    switch (controller) {
    case kNrpnNumberHigh:
        numberHigh_ = value;
        break;
    case kNrpnNumberLow:
        numberLow_ = value;
        break;
    case kDataEntryHigh:
        valueHigh_ = value;
        break;
    case kDataEntryLow:
        applyNrpn(numberHigh_ * 128 + numberLow_, valueHigh_ * 128 + value);
        break;
    case kBankSelect:
        bankSelected_ = value;
        break;
    default:
        break;
    }
}

void SimulatedInstrument::applyNrpn(std::int64_t number, std::int64_t value)
{
    // Clamped once for the byte stores below. The sequencer flags test the raw value instead, so
    // -3 turns the sequencer on.
    const auto byteValue = static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, kLargestByteValue));
    if (number == kSequencerOnNrpn) {
        sequencerOn_ = value != 0;
        return;
    }
    if (number == kSequencerRecordNrpn) {
        recording_ = value != 0;
        return;
    }
    // A number below the first global NRPN indexes Vozavor_DI1_Module::PAMP for an offset into the
    // edit buffer. A zero entry means the number has no byte, except for number 0, whose byte may
    // be offset 0.
    if (number >= 0 && number < kFirstGlobalNrpn) {
        const std::int64_t byte = Vozavor_DI1_Module::PAMP[static_cast<std::size_t>(number)];
        if (byte == 0 && number != 0)
            return;
        editBuffer_[static_cast<std::size_t>(byte)] = byteValue;
        return;
    }
    // Any other number changes a global value only if globalEntryForNrpn finds an entry for it;
    // the rest are ignored.
    if (const std::optional<std::size_t> entry = globalEntryForNrpn(number))
        globals_[*entry] = byteValue;
}

// A program change for a missing slot, such as bank 10, leaves the edit buffer as it was.
void SimulatedInstrument::loadSlot(int bank, int program)
{
    if (isSlot(bank, program))
        editBuffer_ = this->program(bank, program);
}

// --- panel ---

void SimulatedInstrument::turnKnob(std::int64_t nrpn, std::int64_t value)
{
    // Transmitted directly rather than through answer(), so it is due at once and is never
    // damaged. Then the instrument's memory changes as a received NRPN would change it.
    const int channel = sendChannel();
    transmit(InstrumentMessages::nrpn(channel, nrpn, value), now_);
    applyNrpn(nrpn, value);
}

void SimulatedInstrument::selectProgram(int bank, int program)
{
    // Bank select goes out before the program change, matching how handle() reads them.
    // bankSelected_ is set even for a slot that does not exist, so a later received program change
    // uses this bank.
    const auto channel = static_cast<std::uint8_t>(sendChannel());
    transmit(
        { static_cast<std::uint8_t>(kControlChange | channel), kBankSelect, static_cast<std::uint8_t>(bank) }, now_);
    transmit({ static_cast<std::uint8_t>(kProgramChange | channel), static_cast<std::uint8_t>(program) }, now_);
    bankSelected_ = bank;
    loadSlot(bank, program);
}

void SimulatedInstrument::sendIdentityReply()
{
    answer(InstrumentMessages::identityReply(
        static_cast<std::uint8_t>(sendChannel()), version_[0], version_[1], version_[2]));
}

// Unasked dumps are due at once but can still carry the pending damage.
void SimulatedInstrument::sendEditBufferDump()
{
    transmit(damaged(InstrumentMessages::editBufferDump(editBuffer_)), now_);
}

void SimulatedInstrument::sendProgramDump(int bank, int program)
{
    if (isSlot(bank, program))
        transmit(damaged(InstrumentMessages::programDump(bank, program, this->program(bank, program))), now_);
}

void SimulatedInstrument::sendGlobalDump()
{
    transmit(damaged(InstrumentMessages::globalDump(globals_)), now_);
}

// --- output ---

void SimulatedInstrument::answer(Bytes message)
{
    // Answers fall due after the answer delay: with a delay of 200 at time 1000, the answer is due
    // at 1200.
    transmit(damaged(std::move(message)), now_ + answerDelayMs_);
}

SimulatedInstrument::Bytes SimulatedInstrument::damaged(Bytes message)
{
    // Only dumps that carry the instrument's header are damaged. Bank damage waits for a program
    // dump: edit-buffer and global dumps pass untouched and the damage stays pending.
    if (damage_ == Damage::None || !InstrumentMessages::hasHeader(message) || message.size() < kShortRequestLength)
        return message;
    const std::uint8_t command = message[kCommandOffset];
    const bool dump = command == kProgramDump || command == kEditBufferDump || command == kGlobalDump;
    if (!dump || (damage_ == Damage::Bank && command != kProgramDump))
        return message;
    switch (damage_) {
    // Length removes the byte before F7, so the dump keeps its end marker but is one byte short.
    // Cut keeps at most 600 bytes and always drops at least the last one, so a 1000-byte dump
    // keeps 600 and a 400-byte one keeps 399.
    case Damage::Length:
        message.erase(message.end() - 2);
        break;
    case Damage::Cut:
        message.resize(std::min(message.size() - 1, kCutKeeps));
        break;
    case Damage::Bank:
        message[kSlotBankOffset] = static_cast<std::uint8_t>(kBankCount);
        break;
    case Damage::Maker:
        std::copy(kForeignMaker.begin(), kForeignMaker.end(), message.begin() + kMakerOffset);
        break;
    case Damage::None:
        break;
    }
    // A damage is spent on the first dump it applies to.
    damage_ = Damage::None;
    return message;
}

void SimulatedInstrument::transmit(Bytes message, std::int64_t due)
{
    // While silent, a transmission is dropped outright, not queued for later.
    if (silent_ || message.empty())
        return;
    // Behind everything due no later, so the packets of one message stay
    // together and a late answer lets the panel's messages pass.
    auto place = std::find_if(outbox_.begin(), outbox_.end(), [due](const Pending& p) { return p.due > due; });
    // Split 0 sends the message as one packet. Split 3 cuts a 7-byte message into packets of 3, 3
    // and 1, all with the same due time.
    const std::size_t size = split_ == 0 ? message.size() : split_;
    for (std::size_t at = 0; at < message.size(); at += size) {
        const std::size_t end = std::min(message.size(), at + size);
        // Each packet goes in right after the one before it, so the packets keep their order and
        // the outbox stays sorted by due time.
        place = outbox_.insert(place,
                    Pending { due,
                        Bytes(message.begin() + static_cast<std::ptrdiff_t>(at),
                            message.begin() + static_cast<std::ptrdiff_t>(end)) })
            + 1;
    }
}

std::vector<SimulatedInstrument::Bytes> SimulatedInstrument::takeDuePackets()
{
    std::vector<Bytes> due;
    // The outbox is sorted by due time, so stopping at the first packet not yet due leaves no due
    // packet behind it.
    while (!outbox_.empty() && outbox_.front().due <= now_) {
        due.push_back(std::move(outbox_.front().packet));
        outbox_.pop_front();
    }
    return due;
}

std::optional<std::int64_t> SimulatedInstrument::nextDueTime() const
{
    if (outbox_.empty())
        return std::nullopt;
    return outbox_.front().due;
}

// Names must match exactly in lower case; any other text, including "Length", gives no damage.
std::optional<SimulatedInstrument::Damage> SimulatedInstrument::damageNamed(const std::string& name)
{
    if (name == "none")
        return Damage::None;
    if (name == "length")
        return Damage::Length;
    if (name == "cut")
        return Damage::Cut;
    if (name == "bank")
        return Damage::Bank;
    if (name == "maker")
        return Damage::Maker;
    return std::nullopt;
}
