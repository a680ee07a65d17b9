/*
 * Sends dump requests to the instrument, routes the SysEx messages it receives to their handlers
 * by command byte, and formats bytes as hexadecimal text. Dump_Request stores each request in
 * Declaration_Module::MIDIOutXBuffer before sending it. MIDIExclRec checks for identity replies
 * first, then for the instrument's header, then dispatches on the command byte that follows the
 * router cut. The vector overload only views the same bytes.
 */
#include "sysex/RUD_MIDI_Module.h"

#include "midi/MIDI_Module.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/On_line_module.h"
#include "sysex/Program_Module.h"
#include "sysex/SysexHooks.h"
#include "sysex/SysexRefusal.h"
#include "sysex/formats/SysexLayout.h"
#include "sysex/formats/SysexMessages.h"

namespace RUD_MIDI_Module {

namespace {

// Compared with MIDI_Module::Win_MIDI_IO: only when they are equal does a global dump also show
// the MIDI settings as online.
constexpr std::int64_t kSettingsWindowExists = 1;

} // namespace

void Dump_Request(std::int64_t type, std::int64_t bank, std::int64_t program)
{
    std::string request;
    switch (type) {
    case kProgramRequest:
        request = SysexMessages::programRequest(bank, program);
        // An empty request means the slot is not one the instrument has; the refusal is reported,
        // and the send buffer keeps its previous content.
        if (request.empty()) {
            SysexRefusal::report("program request for bank " + std::to_string(bank) + ", program "
                + std::to_string(program) + ", not a slot of the instrument");
            return;
        }
        break;
    case kEditBufferRequest:
        // The on-line test runs before the request is built.
        On_line_module::OnLine_test();
        request = SysexMessages::editBufferRequest();
        break;
    case kGlobalRequest:
        request = SysexMessages::globalRequest();
        break;
    // An unknown type returns before the send buffer is touched.
    default:
        return;
    }
    Declaration_Module::MIDIOutXBuffer = std::move(request);
    MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

void MIDIExclRec(std::string_view message)
{
    using namespace SysexLayout;
    // The guard lives until the function returns, so every return path restores the mode.
    Declarations::ReceivedDataGuard applying;

    // Identity replies are universal messages without the instrument's header, so they must be
    // taken before the header check drops them.
    if (SysexMessages::isIdentityReply(message)) {
        SysexHooks::deviceInquiry(message);
        return;
    }
    if (!SysexMessages::isInstrumentMessage(message)) {
        return;
    }
    const std::string_view rest = message.substr(kRouterCut);
    switch (static_cast<std::uint8_t>(rest[kCutCommandOffset])) {
    case kProgramDumpCommand:
        Program_Module::Sound_Dump(rest);
        break;
    case kEditBufferDumpCommand:
        // Edit-buffer and global dumps mark the instrument as online; a program dump leaves
        // ON_LINE as it was.
        On_line_module::ON_LINE = true;
        Program_Module::Panel_Dump(rest);
        break;
    case kGlobalDumpCommand:
        On_line_module::ON_LINE = true;
        if (MIDI_Module::Win_MIDI_IO == kSettingsWindowExists) {
            SysexHooks::showMidiSettingsOnline();
        }
        SysexHooks::mainDump(rest);
        break;
    default:
        break;
    }
}

void MIDIExclRec(const std::vector<std::uint8_t>& message)
{
    MIDIExclRec(std::string_view(reinterpret_cast<const char*>(message.data()), message.size()));
}

std::string Display_Excl(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    // Three characters per byte covers two digits and a blank.
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            text.push_back(' ');
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Only bytes from 0x10 up get a high digit: 0x08 gives "8" and 0x10 gives "10". The low
        // digit is always written, so 0x00 gives "0".
        if (byte >= 0x10) {
            text.push_back(kDigits[byte >> 4]);
        }
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace RUD_MIDI_Module
