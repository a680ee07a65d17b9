#include "midi/Key_Play_Module.h"

#include "midi/EditorChannel.h"
#include "midi/MidiSends.h"
#include "midi/PianoNoteHooks.h"
#include "model/Key_Piano_Module.h"

#include <algorithm>

namespace Key_Play_Module {

namespace {

constexpr std::int64_t kNoteOffStatus = 0x80;

} // namespace

int SemitoneOf(std::int64_t keyCode)
{
    const auto found = std::find(kNoteKeyCodes.begin(), kNoteKeyCodes.end(), keyCode);
    return found == kNoteKeyCodes.end() ? -1 : static_cast<int>(found - kNoteKeyCodes.begin());
}

void PlayNoteOff(std::int64_t keyCode)
{
    if (keyCode < 0 || keyCode >= static_cast<std::int64_t>(kKeyCodeCount))
        return;
    NOTE_KEY[static_cast<std::size_t>(keyCode)] = false;
    const int semitone = SemitoneOf(keyCode);
    if (semitone < 0)
        return;
    // The octave may have moved since the note started: the note-off is for
    // the note the key plays now.
    const std::int64_t note = std::min<std::int64_t>(semitone + Key_Piano_Module::octave, kHighestNote);
    MIDI_Module::Send_CC(kNoteOffStatus + Key_Piano_Module::MIDI_CH, note, Key_Piano_Module::MIDIVolume);
    if (Key_Piano_Module::VPiano_Win)
        PianoNoteHooks::NoteOFF(note);
}

} // namespace Key_Play_Module
