#include "midi/MIDI_IOWindow.h"

#include "midi/Key_Play_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiListClass.h"
#include "midi/MidiService.h"
#include "model/Declarations.h"
#include "platform/widgets/KeyState.h"
#include "widgets/msCheckClass.h"

namespace {

// The key codes the release scan looks at.
constexpr int kScannedKeyCodes = 128;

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
    if (Declarations::applyingReceivedData())
        return;
    const int keyboard = CB_KB->ListIndex();
    if (keyboard < 0 || keyboard == CB_IN->ListIndex())
        return;
    if (ChKbd->mValue)
        activateKeyboard(keyboard);
    else
        deactivateKeyboard();
}

void MIDI_IOWindow::TimerNote_Action()
{
    // Every held key keeps the scan going, note key or not, with or without
    // a code of its own.
    bool someKeyDown = KeyState::anyKeyDown();
    for (int code = 0; code < kScannedKeyCodes; ++code) {
        if (KeyState::isPositionDown(code))
            someKeyDown = true;
        else if (Key_Play_Module::NOTE_KEY[static_cast<std::size_t>(code)])
            Key_Play_Module::PlayNoteOff(code);
    }
    if (!someKeyDown)
        MidiService::setMode(MidiService::instance().TimerNote, MidiService::TimerMode::Off);
}

void MIDI_IOWindow::WinMIDITimer_Action()
{
    if (MIDI_PC_Module::MIDI_PC_CLIENT)
        MIDI_PC_Module::MIDI_PC_CLIENT->idle();
}
