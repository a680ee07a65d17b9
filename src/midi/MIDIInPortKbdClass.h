#pragma once

#include "midi/MidiInputPort.h"

// The input port that receives a controller keyboard.
class MIDIInPortKbdClass : public MidiInputPort { };
