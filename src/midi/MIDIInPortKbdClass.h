#pragma once

#include "midi/MidiInputPort.h"

// The input port that receives a controller keyboard and plays the
// synthesizer through the editor: each packet is judged by its first byte.
// A channel message passes to the synthesizer's output unchanged (its channel
// kept), draws its note on the on-screen keyboard when it is on the editor's
// channel, and lights the KBD lamp; a system message passes only while clock
// thru is on and lights no KBD lamp; SysEx never passes. Nothing of this port
// reaches the SysEx router or the received-parameter queue.
//
// A SysEx message the platform splits over several packets passes no piece:
// the packets that continue it begin with data bytes and would otherwise
// pass as channel messages. It ends at its F7 or at the next status byte
// other than a real-time one.
class MIDIInPortKbdClass : public MidiInputPort {
public:
    void Event_Read(MidiObjectRef source, const MidiPacketList& packets) override;

private:
    void Read(const MidiPacket& packet);
    // Follows the packet's bytes to know whether a SysEx message is still open
    // after it.
    void Follow(const MidiPacket& packet);

    bool sysexOpen_ = false;
};
