/*
 * Sends channel messages and SysEx to the synthesizer through one of two back ends, chosen by
 * Declarations::MACX: the packet back end (MIDI_OSX_Module) or the device back end, whose output
 * comes from MIDI_PC_Module::OpenOutput. Each sender masks its bytes first and then branches. On
 * the device back end a null output ends the send quietly, and a sent message triggers the output
 * lamp. An NRPN is built as four Send_CC calls. On the packet back end, a long SysEx is sliced
 * into pieces of SysexPieceSize bytes with a blocking pause from the service's platform after each
 * piece.
 */
#include "midi/MidiSends.h"

#include "midi/EditorChannel.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiLampsLink.h"
#include "midi/MidiService.h"
#include "model/Declarations.h"
#include "model/InstrumentHooks.h"
#include "platform/Prompts.h"
#include "platform/midi/MidiError.h"

#include <QString>
#include <cctype>

namespace MIDI_Module {

namespace {

constexpr std::int64_t kStatusMask = 0xFF;
constexpr std::int64_t kDataMask = 0x7F;
constexpr std::int64_t kChannelMask = 0x0F;
constexpr std::int64_t kSevenBits = 128;

} // namespace

void Send_CC(std::int64_t status, std::int64_t data1, std::int64_t data2)
{
    // Masking keeps a stray high bit out of the wire bytes: a status of 0x1B0 goes out as 0xB0,
    // and a data value of 200 goes out as 72.
    const int s = static_cast<int>(status & kStatusMask);
    const int d1 = static_cast<int>(data1 & kDataMask);
    const int d2 = static_cast<int>(data2 & kDataMask);
    // The packet branch returns before the Trigger_OUT call below, so this function lights no lamp
    // for it.
    if (Declarations::MACX) {
        MIDI_OSX_Module::SendCCPacket(s, d1, d2);
        return;
    }
    WindowsMidiOutput* output = MIDI_PC_Module::OpenOutput();
    if (!output)
        return;
    output->SendShort(s, d1, d2);
    MidiLampsLink::slot.current().Trigger_OUT();
}

void Send_PR(std::int64_t status, std::int64_t data)
{
    // Both bytes are masked the same way Send_CC masks them, so the program change is the two-byte
    // buffer the device send is told to read.
    const std::vector<std::uint8_t> buffer { static_cast<std::uint8_t>(status & kStatusMask),
        static_cast<std::uint8_t>(data & kDataMask) };
    if (Declarations::MACX) {
        MIDI_OSX_Module::SendPRPacket(buffer[0], buffer[1]);
        return;
    }
    WindowsMidiOutput* output = MIDI_PC_Module::OpenOutput();
    if (!output)
        return;
    output->SendBuffer(buffer, kProgramChangeLength);
    MidiLampsLink::slot.current().Trigger_OUT();
}

void Send_NRPN(std::int64_t number, std::int64_t value)
{
    // The channel is kept within 0..15 wherever it is set; masking here keeps
    // the status a control change even if one of them slips.
    const std::int64_t status = kControlChangeStatus | (Key_Piano_Module::MIDI_CH & kChannelMask);
    // The parameter number is split into two 7-bit halves, for example 300 becomes high 2 and low
    // 44 (2 * 128 + 44).
    const std::int64_t numberHigh = number / kSevenBits;
    const std::int64_t numberLow = number - kSevenBits * numberHigh;
    std::int64_t valueHigh = 0;
    std::int64_t valueLow = 0;
    // Only 0..511 is split, so the high half is at most 3; 300 gives 2 and 44, while 600 or -5
    // gives 0 and 0.
    if (value >= 0 && value <= kNrpnHighestValue) {
        valueHigh = value / kSevenBits;
        valueLow = value % kSevenBits;
    }
    // Each controller is its own Send_CC, so each one goes through the back-end branch, and on the
    // device back end each one lights the lamp.
    Send_CC(status, kNrpnNumberHighController, numberHigh);
    Send_CC(status, kNrpnNumberLowController, numberLow);
    Send_CC(status, kDataEntryHighController, valueHigh);
    Send_CC(status, kDataEntryLowController, valueLow);
}

bool OutputOpen()
{
    return Declarations::MACX ? MIDI_OSX_Module::OutputOpen() : MIDI_PC_Module::OutputOpen();
}

bool OutputOpenOrSay()
{
    // A true answer shows nothing; only the closed case puts up the connection message.
    if (OutputOpen())
        return true;
    prompts().message(QString::fromLatin1(InstrumentHooks::kCheckConnection));
    return false;
}

std::size_t SysexPieceSize()
{
    const std::string& output = MIDI_OUT_STRING;
    // The size check guards the reads of output[0] and output[1], and tolower makes the match
    // case-blind. For example, "OBx" gives 12-byte pieces, while "o" or "Ob" followed by nothing
    // else in a one-letter name gives 3.
    const bool large = output.size() >= kLargePieceOutputPrefix.size()
        && std::tolower(static_cast<unsigned char>(output[0])) == kLargePieceOutputPrefix[0]
        && std::tolower(static_cast<unsigned char>(output[1])) == kLargePieceOutputPrefix[1];
    return large ? kSysexLargePieceSize : kSysexPieceSize;
}

namespace {

// Returns false only when no output could be opened; otherwise true, whatever the length.
bool sendSysexToDevice(std::string_view message)
{
    WindowsMidiOutput* output = MIDI_PC_Module::OpenOutput();
    if (!output)
        return false;
    // Up to 256 bytes go out in one buffer; 300 bytes go out as 128, 128 and 44, with substr
    // shortening the last piece.
    if (message.size() <= kDeviceSysexWholeUpTo) {
        output->SendBuffer(std::vector<std::uint8_t>(message.begin(), message.end()));
        return true;
    }
    for (std::size_t start = 0; start < message.size(); start += kDeviceSysexPieceSize) {
        const std::string_view piece = message.substr(start, kDeviceSysexPieceSize);
        output->SendBuffer(std::vector<std::uint8_t>(piece.begin(), piece.end()));
    }
    // Reached only on the pieced path, so a whole send above returns without lighting the lamp.
    MidiLampsLink::slot.current().Trigger_OUT();
    return true;
}

} // namespace

bool Send_sysex(std::string_view message)
{
    if (!Declarations::MACX)
        return sendSysexToDevice(message);
    // With no output, the message still goes out whole, and a MidiError from it is swallowed; the
    // false answer tells the caller no output was open.
    if (!OutputOpen()) {
        // The pauses only give an instrument time to take the pieces in;
        // with none to reach there is nothing to wait for and nothing that
        // could fail.
        try {
            MIDI_OSX_Module::SendSysexPacket(message);
        } catch (const MidiError&) {
        }
        return false;
    }
    // Short messages such as requests skip the pacing; at 49 bytes a message is sent whole, while
    // at 50 it is sliced.
    if (message.size() < kSysexWholeBelow) {
        MIDI_OSX_Module::SendSysexPacket(message);
        return true;
    }
    // For example, 100 bytes at a piece size of 3 gives 34 sends (the last of 1 byte), each
    // followed by a 0.001 s blocking pause, so roughly 34 ms on the calling thread.
    const std::size_t piece = SysexPieceSize();
    MidiPlatform& platform = MidiService::instance().platform();
    for (std::size_t start = 0; start < message.size(); start += piece) {
        // A MidiError thrown here leaves the loop, so the remaining pieces are not sent and the
        // error reaches the caller.
        MIDI_OSX_Module::SendSysexPacket(message.substr(start, piece));
        platform.blockingDelay(kSysexPieceSeconds);
    }
    return true;
}

} // namespace MIDI_Module
