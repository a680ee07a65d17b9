#include "midi/SysexFilter.h"

#include "midi/ColClass.h"
#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiLampsLink.h"
#include "midi/MidiSends.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/Key_Piano_Module.h"
#include "model/MidiNrpnState.h"
#include "model/ProgramPlaceTexts.h"
#include "platform/HandlerGuard.h"

#include <algorithm>
#include <deque>

namespace MIDI_Module {

namespace {

constexpr std::uint8_t kStatusKindMask = 0xF0;
constexpr std::uint8_t kChannelMask = 0x0F;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kPolyPressure = 0xA0;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kChannelPressure = 0xD0;
constexpr std::uint8_t kPitchBend = 0xE0;
constexpr std::uint8_t kSystem = 0xF0;
constexpr std::uint8_t kTimeCodeQuarterFrame = 0xF1;
constexpr std::uint8_t kSongPosition = 0xF2;
constexpr std::uint8_t kSongSelect = 0xF3;

constexpr std::size_t kOneByte = 1;
constexpr std::size_t kTwoBytes = 2;
constexpr std::size_t kThreeBytes = 3;
// Offsets within a channel message.
constexpr std::size_t kData1 = 1;
constexpr std::size_t kData2 = 2;

constexpr std::int64_t kSevenBits = 128;

bool isStatus(std::uint8_t byte)
{
    return byte >= kFirstStatus;
}

bool isRealTime(std::uint8_t byte)
{
    return byte >= kFirstRealTime;
}

// The length of the message a status byte opens (SysEx aside).
std::size_t messageLength(std::uint8_t status)
{
    switch (status & kStatusKindMask) {
    case kProgramChange:
    case kChannelPressure:
        return kTwoBytes;
    case kSystem:
        break;
    default:
        return kThreeBytes;
    }
    switch (status) {
    case kTimeCodeQuarterFrame:
    case kSongSelect:
        return kTwoBytes;
    case kSongPosition:
        return kThreeBytes;
    default:
        return kOneByte;
    }
}

void armDrain()
{
    QTimer& drain = MidiService::instance().PArMIDITimer;
    // Not restarted while armed: a steady stream of knob changes from the
    // instrument is then shown every 10 ms, not only once it pauses.
    if (MidiService::mode(drain) == MidiService::TimerMode::Off)
        MidiService::setMode(drain, MidiService::TimerMode::Single);
}

void controller(std::int64_t number, std::int64_t value)
{
    switch (number) {
    case kNrpnNumberHighController:
        PAR_MSB = value;
        break;
    case kNrpnNumberLowController:
        PAR_LSB = value;
        break;
    case kDataEntryHighController:
        VAL_MSB = value;
        break;
    case kDataEntryLowController:
        PAR_ON = kPairsPending;
        VAL_LSB = value;
        PRMC.Add(PAR_MSB * kSevenBits + PAR_LSB, VAL_MSB * kSevenBits + VAL_LSB);
        armDrain();
        break;
    case kBankSelectController:
        // A bank the instrument does not have would be shown as the current
        // one ("F-112").
        BankSelectRefused = value >= Vozavor_DI1_Module::kBankCount;
        if (BankSelectRefused)
            break;
        Program_Module::Cur_SBn = value;
        PAR_ON = kProgramPending;
        armDrain();
        break;
    default:
        break;
    }
}

bool onEditorChannel(std::uint8_t status)
{
    return Key_Piano_Module::VPiano_Win && (status & kChannelMask) == Key_Piano_Module::MIDI_CH;
}

// One message whose bytes are all there. Only the first message of a block
// may light the lamp.
void apply(const std::uint8_t* message, bool lampAllowed)
{
    const std::uint8_t status = message[0];
    bool lamp = false;
    switch (status & kStatusKindMask) {
    case kControlChange:
        controller(message[kData1], message[kData2]);
        lamp = true;
        break;
    case kProgramChange:
        lamp = true;
        if (BankSelectRefused)
            break;
        Program_Module::Cur_SPr = message[kData1];
        PAR_ON = kProgramPending;
        armDrain();
        break;
    case kNoteOff:
        // The velocity plays no part in the display.
        if (onEditorChannel(status))
            MidiInputHooks::keyboardNoteOff(message[kData1]);
        lamp = true;
        break;
    case kNoteOn:
        if (onEditorChannel(status))
            MidiInputHooks::keyboardNoteOn(message[kData1]);
        lamp = true;
        break;
    case kPolyPressure:
    case kChannelPressure:
    case kPitchBend:
        lamp = true;
        break;
    default:
        if (status == kStart)
            Seq_Start_Stop(kSequencerStartCode);
        else if (status == kStop)
            Seq_Start_Stop(kSequencerStopCode);
        break;
    }
    if (lamp && lampAllowed)
        MidiLampsLink::slot.current().Trigger_IN();
}

void handOn()
{
    // The buffer starts afresh, so nothing that follows is ever glued to a
    // message already handed on.
    const std::vector<std::uint8_t> message = std::move(*sMIDIMes);
    sMIDIMes.reset();
    HandlerGuard::run("received SysEx", [&] { MidiInputHooks::routeSysex(message); });
}

// Adds the block's bytes from `at` on to the open message, until F7 hands it
// on, another status byte gives it up, or the block ends. Real-time bytes are
// taken out and handled on their own. Returns where the block goes on.
std::size_t assemble(const std::uint8_t* bytes, std::size_t length, std::size_t at)
{
    while (at < length) {
        const std::uint8_t* end = std::find_if(bytes + at, bytes + length, isStatus);
        const auto data = static_cast<std::size_t>(end - (bytes + at));
        if (sMIDIMes->size() + data >= kLongestAssembledSysex) {
            sMIDIMes.reset();
            return at;
        }
        sMIDIMes->insert(sMIDIMes->end(), bytes + at, end);
        at += data;
        if (at == length)
            break;
        const std::uint8_t status = bytes[at];
        if (isRealTime(status)) {
            apply(bytes + at, false);
            ++at;
            continue;
        }
        if (status == kSysexEnd) {
            sMIDIMes->push_back(status);
            handOn();
            return at + 1;
        }
        sMIDIMes.reset();
        return at;
    }
    return length;
}

// Handles the messages of a block from `at` on, each by its own status byte.
void walk(const std::uint8_t* bytes, std::size_t length, std::size_t at, bool lampAllowed)
{
    while (at < length) {
        const std::uint8_t status = bytes[at];
        if (!isStatus(status)) {
            // A data byte that belongs to no message: the padding of a short
            // message delivered as three bytes, or what a cut message left.
            ++at;
            continue;
        }
        if (status == kSysexStart) {
            // Gives up any message still open, as every status byte but a
            // real-time one does below.
            sMIDIMes.emplace(kOneByte, kSysexStart);
            if (lampAllowed)
                MidiLampsLink::slot.current().Trigger_IN();
            lampAllowed = false;
            at = assemble(bytes, length, at + 1);
            continue;
        }
        if (!isRealTime(status))
            sMIDIMes.reset();
        const std::size_t needed = messageLength(status);
        const std::uint8_t* message = bytes + at;
        const std::uint8_t* cut = std::find_if(message + 1, message + std::min(needed, length - at), isStatus);
        const auto present = static_cast<std::size_t>(cut - message);
        if (present < needed) {
            // Cut short by the end of the block or by the next status byte,
            // which then opens the next message.
            at += present;
            lampAllowed = false;
            continue;
        }
        apply(message, lampAllowed);
        lampAllowed = false;
        at += needed;
    }
}

// One block, whole, before the next.
void dispatch(const std::uint8_t* bytes, std::size_t length)
{
    if (length == 0)
        return;
    const std::uint8_t first = bytes[0];
    if (!isStatus(first) || first == kSysexEnd) {
        // Continues the open SysEx message; without one there is nothing to
        // continue and its data bytes are dropped.
        std::size_t at = 0;
        if (sMIDIMes)
            at = assemble(bytes, length, 0);
        walk(bytes, length, at, false);
        return;
    }
    if ((first & kStatusKindMask) == kControlChange && length > kThreeBytes) {
        SepMess(bytes, length);
        return;
    }
    walk(bytes, length, 0, true);
}

struct WaitingBlock {
    std::uint64_t arrival;
    std::vector<std::uint8_t> bytes;
};

// Blocks that arrived while another was being handled, oldest first.
std::deque<WaitingBlock> waiting;
bool handling = false;
std::uint64_t arrived = 0;
std::uint64_t handled = 0;

class HandlingBlocks {
public:
    HandlingBlocks() { handling = true; }
    ~HandlingBlocks()
    {
        handling = false;
        handled = 0;
    }
    HandlingBlocks(const HandlingBlocks&) = delete;
    HandlingBlocks& operator=(const HandlingBlocks&) = delete;
};

void dispatchGuarded(std::uint64_t arrival, const std::uint8_t* bytes, std::size_t length)
{
    handled = arrival;
    HandlerGuard::run("synthesizer MIDI input", [&] { dispatch(bytes, length); });
}

} // namespace

void SysexFilter(const std::uint8_t* bytes, std::size_t length)
{
    ++arrived;
    // A handler that turns the event loop (a modal box) must not have the
    // next block handled inside it: the nesting would grow with every block
    // of a flood. The block waits, and the outermost call hands it on.
    if (handling) {
        waiting.push_back({ arrived, std::vector<std::uint8_t>(bytes, bytes + length) });
        return;
    }
    HandlingBlocks scope;
    dispatchGuarded(arrived, bytes, length);
    while (!waiting.empty()) {
        WaitingBlock block = std::move(waiting.front());
        waiting.pop_front();
        dispatchGuarded(block.arrival, block.bytes.data(), block.bytes.size());
    }
}

std::uint64_t InputBlocksArrived()
{
    return arrived;
}

std::uint64_t InputBlockBeingHandled()
{
    return handled;
}

void SysexFilter(const std::vector<std::uint8_t>& block)
{
    SysexFilter(block.data(), block.size());
}

void SepMess(const std::uint8_t* bytes, std::size_t length)
{
    walk(bytes, length, 0, false);
}

void Seq_Start_Stop(std::int64_t /*code*/)
{
    // Nothing listens: no page follows the instrument's sequencer as it
    // starts or stops, so the two messages are recognised and go no further.
}

} // namespace MIDI_Module
