#pragma once

// The name other programs (ALSA and JACK patchbays) list the editor's MIDI
// clients and ports under. It is not the instrument's port name, so the
// editor never takes its own ports for the instrument.
inline constexpr const char* kEditorMidiClientName = "Vovaze AS-1 Editor";
