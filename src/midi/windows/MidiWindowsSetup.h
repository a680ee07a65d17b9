#pragma once

// Joins the MIDI windows to the transport below them: the MIDI Setup window
// comes into being at MIDI start and shows the detection's status line, its
// blink and the synthesizer on-line, and the note player's release scan reads
// the key tracker. Start-up calls it once, before MIDI starts; calling it
// again changes nothing.
namespace MidiWindowsSetup {

void connect();

} // namespace MidiWindowsSetup
