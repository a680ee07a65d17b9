/*
 * Points the MIDI screen and SysEx hooks at lambdas that reach the MIDI Setup window through
 * MIDI_IO(), and points the key hooks at the key tracker's functions.
 */
#include "midi/windows/MidiWindowsSetup.h"

#include "midi/MidiScreenHooks.h"
#include "midi/windows/MIDI_IOWindow.h"
#include "platform/widgets/KeyState.h"
#include "sysex/SysexHooks.h"

namespace MidiWindowsSetup {

void connect()
{
    MidiScreenHooks::createSetupWindow = [] { MIDI_IO(); };
    MidiScreenHooks::showOffLine = [] { MIDI_IO().SetOffLine(); };
    MidiScreenHooks::showStatusText = [](const QString& text) { MIDI_IO().SetStatusText(text); };
    MidiScreenHooks::statusTick = [] {
        // Asks exists() first, so a tick with no window answers false instead of going through
        // MIDI_IO().
        if (!MIDI_IOWindow::exists())
            return false;
        MIDI_IO().statusTick();
        return true;
    };
    MidiScreenHooks::keyPositionDown = &KeyState::isPositionDown;
    MidiScreenHooks::anyKeyDown = &KeyState::anyKeyDown;
    SysexHooks::showMidiSettingsOnline = [] { MIDI_IO().SetOnLine(); };
}

} // namespace MidiWindowsSetup
