/*
 * Runs the keyboard page: the checkbox turns the controller keyboard port on and off, and the list
 * picks it. Both handlers pass the result to the macOS or PC module, through activateKeyboard or
 * deactivateKeyboard. Both refuse the row that is selected in the input list.
 */
#include "midi/windows/MIDI_IOWindow.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/windows/MidiListClass.h"
#include "model/Declarations.h"
#include "widgets/msCheckClass.h"

namespace {

// Stores the row in MIDI_KBD_NUMBER before calling the platform's activation routine.
void activateKeyboard(std::int64_t row)
{
    MIDI_Module::MIDI_KBD_NUMBER = row;
    if (Declarations::MACX)
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    else
        MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
}

// Closes the keyboard port and forgets its name, so that none is saved.
void deactivateKeyboard()
{
    if (Declarations::MACX)
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
    else
        MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE();
    MIDI_Module::MIDI_KBD_STRING.clear();
}

} // namespace

// When neither list has a selection, both indexes are -1 and count as equal, so checking the box
// unchecks it again. Unchecking with no keyboard row returns before anything is closed.
void MIDI_IOWindow::ChKbd_Clicked()
{
    const int input = CB_IN->ListIndex();
    const int keyboard = CB_KB->ListIndex();
    // The synthesizer's own input cannot be the keyboard port as well.
    if (input == keyboard && ChKbd->mValue) {
        ChKbd->SetValue(false);
        return;
    }
    if (keyboard < 0)
        return;
    if (ChKbd->mValue)
        activateKeyboard(keyboard);
    else
        deactivateKeyboard();
}

void MIDI_IOWindow::CB_KB_Change()
{
    // Selections that DisplayDevices makes under its guard do not reopen or close the port.
    if (Declarations::applyingReceivedData())
        return;
    const int keyboard = CB_KB->ListIndex();
    // A row equal to the input row is ignored, leaving the port as it was.
    if (keyboard < 0 || keyboard == CB_IN->ListIndex())
        return;
    if (ChKbd->mValue)
        activateKeyboard(keyboard);
    else
        deactivateKeyboard();
}
