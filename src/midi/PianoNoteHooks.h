#pragma once

#include <cstdint>

// The on-screen keyboard as the MIDI transport sees it: keys to draw pressed
// or released. The keyboard window is not part of the transport; until one
// installs its drawing (MidiInputCallPoints::keyboardNoteOn and
// keyboardNoteOff), nothing is drawn. The plain forms serve the synthesizer's
// input and typed notes, the "_R" forms the controller keyboard; they draw
// alike.
namespace PianoNoteHooks {

void NoteON(std::int64_t note);
void NoteOFF(std::int64_t note);
void NoteON_R(std::int64_t note);
void NoteOFF_R(std::int64_t note);

} // namespace PianoNoteHooks
