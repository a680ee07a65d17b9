#pragma once

#include "platform/midi/MidiWorld.h"

// The instrument as most service and widget tests meet it: a destination of
// the in-memory MIDI world, open as the editor's output, whose record shows
// every packet the editor sends.
namespace SynthOnMidiWorld {

// The port name the editor knows the destination by.
inline constexpr const char* kPortName = "Synth:Port A";

// A fresh in-memory MIDI world, made the editor's MIDI platform.
MidiWorld& install();

// Adds the destination to the world and opens it as the editor's output on
// the CoreMIDI-like road, as a start-up that found it leaves it; answers the
// destination.
MidiObjectRef openOutput(MidiWorld& world);

} // namespace SynthOnMidiWorld
