/*
 * Turns key-downs into note-ons on the editor's channel at the current octave and velocity, and
 * handles octave and velocity steps. Each start sets the key's NOTE_KEY flag and sets the
 * release-scan timer repeating. The scan later calls PlayNoteOff for keys it finds up, which sends
 * the note remembered in startedNotes.
 */
#include "midi/Key_Play_Module.h"

#include "midi/EditorChannel.h"
#include "midi/MidiInputHooks.h"
#include "midi/MidiSends.h"
#include "midi/MidiService.h"
#include "model/Key_Piano_Module.h"

#include <algorithm>

namespace Key_Play_Module {

namespace {

constexpr std::int64_t kNoteOnStatus = 0x90;
constexpr std::int64_t kNoteOffStatus = 0x80;
constexpr char kSpace = ' ';
constexpr std::int64_t kLowestOctave = 0;
// The last rise goes from 108 to 120; the highest notes are then capped.
constexpr std::int64_t kOctaveRisesBelow = 115;
// 'u' lowers only while the velocity is above 4, 'i' raises only while it is below 122: from 120,
// 'i' gives 125 and a further 'i' does nothing.
constexpr std::int64_t kVelocityFallsAbove = 4;
constexpr std::int64_t kVelocityRisesBelow = 122;
// Octave 24 shows as "Octave 0", octave 0 as "Octave -2".
constexpr std::int64_t kOctaveNumberOffset = 2;
constexpr std::int64_t kNoNote = -1;

// The note each key code started and has not stopped yet: an octave step
// while a key is held must not leave that note hanging.
std::array<std::int64_t, kKeyCodeCount> startedNotes = [] {
    std::array<std::int64_t, kKeyCodeCount> notes {};
    notes.fill(kNoNote);
    return notes;
}();

bool isFlagCode(std::int64_t keyCode)
{
    return keyCode >= 0 && keyCode < static_cast<std::int64_t>(kKeyCodeCount);
}

// Octave can reach 120, where semitone 11 would be 131; the cap makes semitones 7..11 there all
// play 127.
std::int64_t noteAtCurrentOctave(std::int64_t semitone)
{
    return std::min<std::int64_t>(semitone + Key_Piano_Module::octave, kHighestNote);
}

void startReleaseScan()
{
    MidiService::setMode(MidiService::instance().TimerNote, MidiService::TimerMode::Multiple);
}

// One step of "o", "p", "u" or "i", bounded; the strip shows the value also
// when the bound held it.
void step(char character)
{
    // Only reached with 'o', 'p', 'u' or 'i', since PlayNoteON checks stepKeyCode first, so the
    // default case is 'i'.
    switch (character) {
    case 'o':
        if (Key_Piano_Module::octave > kLowestOctave)
            Key_Piano_Module::octave -= kOctaveStep;
        break;
    case 'p':
        if (Key_Piano_Module::octave < kOctaveRisesBelow)
            Key_Piano_Module::octave += kOctaveStep;
        break;
    case 'u':
        if (Key_Piano_Module::MIDIVolume > kVelocityFallsAbove)
            Key_Piano_Module::MIDIVolume -= kVelocityStep;
        break;
    default:
        if (Key_Piano_Module::MIDIVolume < kVelocityRisesBelow)
            Key_Piano_Module::MIDIVolume += kVelocityStep;
        break;
    }
    if (character == 'o' || character == 'p')
        showStatus("Octave " + std::to_string(Key_Piano_Module::octave / kOctaveStep - kOctaveNumberOffset));
    else
        showStatus("Note Velocity: " + std::to_string(Key_Piano_Module::MIDIVolume));
}

int stepKeyCode(char character)
{
    switch (character) {
    case 'o':
        return kOctaveDownKeyCode;
    case 'p':
        return kOctaveUpKeyCode;
    case 'u':
        return kVelocityDownKeyCode;
    case 'i':
        return kVelocityUpKeyCode;
    default:
        return -1;
    }
}

} // namespace

int SemitoneOf(std::int64_t keyCode)
{
    const auto found = std::find(kNoteKeyCodes.begin(), kNoteKeyCodes.end(), keyCode);
    return found == kNoteKeyCodes.end() ? -1 : static_cast<int>(found - kNoteKeyCodes.begin());
}

bool PlayNoteON(const std::string& key)
{
    // An empty key reads as '\0', which matches no note or step character, so the call returns
    // false.
    const char character = key.empty() ? '\0' : key.front();
    if (character == kSpace) {
        // No held-key test: every auto-repeat silences again.
        Key_Piano_Module::Set_Silence();
        return true;
    }
    const auto note = std::find(kNoteCharacters.begin(), kNoteCharacters.end(), character);
    if (note != kNoteCharacters.end()) {
        const auto semitone = note - kNoteCharacters.begin();
        const int keyCode = kNoteKeyCodes[static_cast<std::size_t>(semitone)];
        // An auto-repeat of a held note key does not restart its note, yet still counts as taken.
        if (!NOTE_KEY[static_cast<std::size_t>(keyCode)])
            Play_Key_Note_On(semitone, keyCode);
        return true;
    }
    const int keyCode = stepKeyCode(character);
    // A held step key is refused, so holding 'p' steps the octave once until the scan finds the
    // key up and clears its flag.
    if (keyCode < 0 || NOTE_KEY[static_cast<std::size_t>(keyCode)])
        return false;
    NOTE_KEY[static_cast<std::size_t>(keyCode)] = true;
    startReleaseScan();
    step(character);
    return true;
}

void Play_Key_Note_On(std::int64_t semitone, std::int64_t keyCode)
{
    const std::int64_t note = noteAtCurrentOctave(semitone);
    MIDI_Module::Send_CC(kNoteOnStatus + Key_Piano_Module::MIDI_CH, note, Key_Piano_Module::MIDIVolume);
    // A code outside the flags still sounds, but is neither remembered nor stopped by the scan.
    if (isFlagCode(keyCode)) {
        NOTE_KEY[static_cast<std::size_t>(keyCode)] = true;
        startedNotes[static_cast<std::size_t>(keyCode)] = note;
    }
    if (Key_Piano_Module::VPiano_Win)
        MidiInputHooks::keyboardNoteOn(note);
    startReleaseScan();
}

void Play_Key_Note_Off(std::int64_t semitone, std::int64_t keyCode)
{
    std::int64_t note = noteAtCurrentOctave(semitone);
    if (isFlagCode(keyCode)) {
        std::int64_t& started = startedNotes[static_cast<std::size_t>(keyCode)];
        // Holding z at octave 60 starts note 60; after 'p' raises the octave to 72 the release
        // still stops 60, not 72.
        if (started != kNoNote)
            note = started;
        // Cleared so a later release of the same key falls back to the current octave.
        started = kNoNote;
    }
    MIDI_Module::Send_CC(kNoteOffStatus + Key_Piano_Module::MIDI_CH, note, Key_Piano_Module::MIDIVolume);
    if (Key_Piano_Module::VPiano_Win)
        MidiInputHooks::keyboardNoteOff(note);
}

void PlayNoteOff(std::int64_t keyCode)
{
    if (!isFlagCode(keyCode))
        return;
    NOTE_KEY[static_cast<std::size_t>(keyCode)] = false;
    // Step keys have flags but no semitone: their release only clears the flag.
    const int semitone = SemitoneOf(keyCode);
    if (semitone >= 0)
        Play_Key_Note_Off(semitone, keyCode);
}

} // namespace Key_Play_Module
