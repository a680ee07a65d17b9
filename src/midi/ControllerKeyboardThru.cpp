/*
 * Decides from a status byte's high nibble (message kind) and low nibble (channel) whether a note
 * is drawn on the on-screen keyboard, then hands the note to the input hooks.
 */
#include "midi/ControllerKeyboardThru.h"

#include "midi/EditorChannel.h"
#include "midi/MidiInputHooks.h"
#include "model/Key_Piano_Module.h"

namespace ControllerKeyboardThru {

namespace {

constexpr std::uint8_t kKindMask = 0xF0;
constexpr std::uint8_t kChannelMask = 0x0F;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;

} // namespace

void DrawNote(std::uint8_t status, std::int64_t note)
{
    // Status 0x93 draws only while MIDI_CH is 3.
    if (!Key_Piano_Module::VPiano_Win || (status & kChannelMask) != Key_Piano_Module::MIDI_CH)
        return;
    if ((status & kKindMask) == kNoteOff)
        MidiInputHooks::keyboardNoteOff(note);
    else if ((status & kKindMask) == kNoteOn)
        MidiInputHooks::keyboardNoteOn(note);
}

} // namespace ControllerKeyboardThru
