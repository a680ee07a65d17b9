#pragma once

// Which MIDI system the RtMidi implementation uses. The ALSA sequencer comes
// first; when it cannot be opened, a running JACK server. RtMidi itself only
// warns when no JACK server runs, so the server is probed here to tell "no
// server" from "a server without ports".
namespace RtMidiApiChoice {

// "jack" or "alsa" forces that system (the end-to-end tests force JACK so
// that they do not depend on the machine's ALSA sequencer).
inline constexpr const char* kOverrideVariable = "AS1_MIDI_API";

enum class Api { None, Alsa, Jack };

Api choose();

bool alsaSequencerAvailable();
bool jackServerRunning();

} // namespace RtMidiApiChoice
