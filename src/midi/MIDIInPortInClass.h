#pragma once

#include "midi/MidiInputPort.h"

// The input port that receives the synthesizer.
class MIDIInPortInClass : public MidiInputPort { };
