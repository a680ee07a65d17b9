/*
 * Sends each keyboard packet through Read, guarded, then Follow, which updates sysexOpen_ from the
 * packet's bytes. Read thus judges a packet by the SysEx state the packets before it left.
 */
#include "midi/MIDIInPortKbdClass.h"

#include "midi/ControllerKeyboardThru.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiLampsLink.h"
#include "platform/HandlerGuard.h"

namespace {

constexpr std::uint8_t kFirstStatus = 0x80;
constexpr std::uint8_t kFirstRealTime = 0xF8;
constexpr std::size_t kNoteByte = 1;

} // namespace

void MIDIInPortKbdClass::Event_Read(MidiObjectRef source, const MidiPacketList& packets)
{
    MidiInputPort::Event_Read(source, packets);
    for (const MidiPacket& packet : packets) {
        // A packet whose send fails ends only itself; the next ones still pass.
        HandlerGuard::run("keyboard MIDI input", [&] { Read(packet); });
        // Outside the guard and after Read, so a packet whose send failed still updates the SysEx
        // state.
        Follow(packet);
    }
}

void MIDIInPortKbdClass::Read(const MidiPacket& packet)
{
    using namespace ControllerKeyboardThru;
    if (packet.data.empty())
        return;
    const std::uint8_t first = packet.data.front();
    if (first < kFirstSystemStatus) {
        if (first < kFirstStatus && sysexOpen_)
            return;
        MIDI_OSX_Module::MSBMIDIActionTHRU(MidiPacketList { packet });
        if (packet.data.size() > kNoteByte)
            DrawNote(first, packet.data[kNoteByte]);
        MidiLampsLink::slot.current().Trigger_KBD();
        return;
    }
    if (first == kSysexStart || first == kSysexEnd)
        return;
    // System messages such as clock (0xF8) pass only with ClockOn set.
    if (MIDI_Module::ClockOn)
        MIDI_OSX_Module::MSBMIDIActionTHRU(MidiPacketList { packet });
}

void MIDIInPortKbdClass::Follow(const MidiPacket& packet)
{
    using namespace ControllerKeyboardThru;
    for (const std::uint8_t byte : packet.data) {
        // F7 lies within 0x80..0xF7 and so closes the message like any other non-real-time status;
        // bytes 0xF8 and above leave it open.
        if (byte == kSysexStart)
            sysexOpen_ = true;
        else if (byte >= kFirstStatus && byte < kFirstRealTime)
            sysexOpen_ = false;
    }
}
