#pragma once

#include "midi/MidiInputPort.h"

// The input port that receives the synthesizer: every packet goes to the
// input dispatcher, one call per packet in list order.
class MIDIInPortInClass : public MidiInputPort {
public:
    void Event_Read(MidiObjectRef source, const MidiPacketList& packets) override;
};
