#pragma once

#include <functional>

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
// The same, with the JACK server probed by `jackProbe`, which may keep the
// client it opened for later use instead of closing it again.
Api choose(const std::function<bool()>& jackProbe);

bool alsaSequencerAvailable();
bool jackServerRunning();
// Runs `open` with JACK's own messages silenced, as the probe does.
void quietlyOpeningJack(const std::function<void()>& open);

} // namespace RtMidiApiChoice
