/*
 * Handles the controller keyboard's short messages. Channel messages go to the synthesizer's
 * output when one is open and are drawn and lit. System messages pass only with clock thru on and
 * an output open.
 */
#include "midi/WindowsMidiKeyboard.h"

#include "midi/ControllerKeyboardThru.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiLampsLink.h"
#include "midi/WindowsMidiOutput.h"

void WindowsMidiKeyboard::Event_DeviceData(int, int status, int data1, int data2, int)
{
    using namespace ControllerKeyboardThru;
    WindowsMidiOutput* output = MIDI_PC_Module::OpenOutput();
    // Channel messages are status bytes below kFirstSystemStatus. The note is drawn and KBD lit
    // even with no output open; OUT lights only after a send.
    if (status < kFirstSystemStatus) {
        if (output) {
            output->SendShort(status, data1, data2);
            MidiLampsLink::slot.current().Trigger_OUT();
        }
        DrawNote(static_cast<std::uint8_t>(status), data1);
        MidiLampsLink::slot.current().Trigger_KBD();
        return;
    }
    // F0 and F7 reaching this short-message event are never forwarded, even with clock thru on.
    if (status != kSysexStart && status != kSysexEnd && MIDI_Module::ClockOn && output)
        output->SendShort(status, data1, data2);
}

void WindowsMidiKeyboard::Event_DeviceLongData(const std::vector<std::uint8_t>&) { }
