#include "midi/windows/MIDI_IOWindow.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/ModelSelect.h"
#include "midi/windows/MidiListClass.h"
#include "model/Declarations.h"
#include "widgets/msCheckClass.h"

namespace {

// Selects the saved port in a refilled list. A number past the list (a device
// that went away) selects the first row and becomes 0; that is a selection
// only, nothing is opened until the user picks a port.
void selectSaved(MidiListClass& list, std::int64_t& number)
{
    const int rows = list.count();
    if (rows > 0 && number < rows) {
        list.SetListIndex(static_cast<int>(number));
        return;
    }
    if (rows > 0)
        list.SetListIndex(0);
    number = 0;
}

} // namespace

void MIDI_IOWindow::DisplayDevices()
{
    if (Declarations::MACX)
        MIDI_OSX_Module::GetDeviceNamesOSX();
    else
        MIDI_PC_Module::GetDeviceNamesPC();

    CB_KB->Set_Ports_In();
    CB_IN->Set_Ports_In();
    CB_OUT->Set_Ports_Out();

    {
        // The lists' change handlers leave selections made here alone.
        Declarations::ReceivedDataGuard settingSelections;
        selectSaved(*CB_IN, MIDI_Module::MIDI_IN_NUMBER);
        const std::int64_t keyboard = MIDI_Module::MIDI_KBD_NUMBER;
        if (CB_KB->count() > 0 && keyboard >= 0 && keyboard < CB_KB->count()) {
            CB_KB->SetListIndex(static_cast<int>(keyboard));
            ChKbd->SetValue(true);
        } else {
            ChKbd->SetValue(false);
        }
        selectSaved(*CB_OUT, MIDI_Module::MIDI_OUT_NUMBER);
    }

    ModelSelect::Poll();
}

void MIDI_IOWindow::CONNECT()
{
    if (Declarations::applyingReceivedData())
        return;
    const int input = CB_IN->ListIndex();
    const int output = CB_OUT->ListIndex();
    if (input < 0 || output < 0)
        return;
    MIDI_Module::MIDI_IN_NUMBER = input;
    MIDI_Module::MIDI_OUT_NUMBER = output;
    // The synthesizer's own input cannot be the keyboard port as well; the
    // keyboard port itself stays as it is.
    if (CB_KB->ListIndex() == input && ChKbd->mValue)
        ChKbd->SetValue(false);
    if (Declarations::MACX) {
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    } else {
        MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
        MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    }
    ModelSelect::Poll();
}
