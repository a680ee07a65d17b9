#include "midi/MIDIInPortInClass.h"

#include "midi/SysexFilter.h"
#include "platform/HandlerGuard.h"

void MIDIInPortInClass::Event_Read(MidiObjectRef source, const MidiPacketList& packets)
{
    MidiInputPort::Event_Read(source, packets);
    for (const MidiPacket& packet : packets) {
        // A packet that fails ends only itself; the next ones still arrive.
        HandlerGuard::run("synthesizer MIDI input", [&] { MIDI_Module::SysexFilter(packet.data); });
    }
}
