/*
 * Forwards each read event to onRead when one is set; otherwise drops it.
 */
#include "midi/MidiInputPort.h"

void MidiInputPort::Event_Read(MidiObjectRef source, const MidiPacketList& packets)
{
    if (onRead)
        onRead(source, packets);
}
