#pragma once

#include <QImage>

// The sequencer page's pictures, drawn by our own code.
namespace SequencerArtwork {

// One octave of keys, C at the bottom, 10 px a key, for the note list.
inline constexpr const char* kKeyboardOctave = "SeqKeyImg.bmp";
inline constexpr int kKeyboardWidth = 27;
inline constexpr int kKeyboardHeight = 120;

QImage picture(const char* name);

} // namespace SequencerArtwork
