#pragma once

// The actions of the MIDI service's timers besides the received-parameter
// drain. They work whether or not the MIDI Setup window exists; what they
// show on it goes through MidiScreenHooks.
namespace MidiTimerActions {

// Detection names, compared with a listed name in lower case.
inline constexpr const char* kDetectionNameEndpoints = "vovaze as-1:vovaze as-1";
inline constexpr const char* kDetectionNameDevices = "vovaze as-1";

// The one-shot auto-detect: opens every input and the first output whose
// listed name is the synthesizer's, and polls it.
void SearchForIF_Action();
// The status tick: on the window's status line when a window exists; with
// none there is nothing to blink or refill, and the tick stops itself.
void TimerConn_Action();
// Whether the number of inputs or outputs differs from the latest listing.
bool DeviceList_Changed();
// The key-release scan of the computer-keyboard note player, every 10 ms
// while a typed key holds a note: a note whose key is up gets its note-off;
// once no key at all is held the scan stops itself.
void TimerNote_Action();
// The device back end's idle processing, every 100 ms once it started.
void WinMIDITimer_Action();

} // namespace MidiTimerActions
