/*
 * Forwards note draws to MidiInputCallPoints; the _R forms call the plain ones, so both draw
 * alike.
 */
#include "midi/PianoNoteHooks.h"

#include "midi/MidiInputCallPoints.h"

namespace PianoNoteHooks {

void NoteON(std::int64_t note)
{
    MidiInputCallPoints::keyboardNoteOn(note);
}

void NoteOFF(std::int64_t note)
{
    MidiInputCallPoints::keyboardNoteOff(note);
}

void NoteON_R(std::int64_t note)
{
    NoteON(note);
}

void NoteOFF_R(std::int64_t note)
{
    NoteOFF(note);
}

} // namespace PianoNoteHooks
