#pragma once

#include "midi/WindowsMidiInput.h"
#include "midi/WindowsMidiKeyboard.h"
#include "midi/WindowsMidiOutput.h"
#include "platform/FileWriteResult.h"
#include "platform/midi/MidiDeviceClient.h"

#include <memory>

// The back end over the device-style MIDI system: lists the input and output
// devices by index under the names the devices report, and opens and closes
// the synthesizer input, the output and the controller-keyboard input by
// index. Failures come as last-error codes and end an opening silently: the
// number keeps the chosen index, the saved name the device last opened.
namespace MIDI_PC_Module {

inline constexpr int kInputBufferSize = 65536;
inline constexpr int kKeyboardBufferSize = 1024;

// Made anew by every listing.
inline std::unique_ptr<MidiDeviceClient> MIDI_PC_CLIENT;
// Each activation makes a new object; a deactivation closes it and keeps it.
inline std::unique_ptr<WindowsMidiInput> MIDI_PC_INPUT_IN;
inline std::unique_ptr<WindowsMidiKeyboard> MIDI_PC_INPUT_KBD;
inline std::unique_ptr<WindowsMidiOutput> MIDI_PC_OUTPUT_OUT;

// Start: reads the MIDI settings file, starts the 100 ms idle polling, lists
// the devices, reopens the saved ones (output, input, keyboard) and arms the
// one-shot auto-detect.
void Initialize_MIDI_PC();
// Stop: writes the MIDI settings file first, then closes the input, the
// output and the keyboard. Returns how the settings write went.
FileWriteResult KillMIDI_PC();

// Lists the devices through a new client. Names past the new count keep
// their old text; open devices stay open.
void GetDeviceNamesPC();

void MIDI_IN_PC_ACTIVATE();
void MIDI_OUT_PC_ACTIVATE();
// Refused (nothing closed or opened) for no number or the synthesizer
// input's number.
void MIDI_KBD_PC_ACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();

// The output when one is open, else none.
WindowsMidiOutput* OpenOutput();
// True while an output is open on a device that the system still lists under
// the name it was opened by.
bool OutputOpen();

} // namespace MIDI_PC_Module
