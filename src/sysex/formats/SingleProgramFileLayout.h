#pragma once

#include "sysex/formats/SysexLayout.h"

#include <cstddef>

// The single-program file (".qvm5_prg"): the system writes one 1182-byte
// edit-buffer message. The reader takes the message between the first F0
// and the first F7 from index 14 on, completes it to a span from F0 to F7,
// and finds the image by the span's length.
namespace SingleProgramFileLayout {

inline constexpr std::size_t kWrittenLength = SysexLayout::kEditBufferDumpLength; // 1182

// Span lengths and how each gives the image.
inline constexpr std::size_t kBareImageSpan = SysexLayout::kImageLength; // the span itself
inline constexpr std::size_t kCutEditBufferSpan = SysexLayout::kCutEditBufferDumpLength; // 1176: packed at 4
inline constexpr std::size_t kCutProgramSpan = SysexLayout::kCutProgramDumpLength; // 1178: packed at 6
inline constexpr std::size_t kEditBufferSpan = SysexLayout::kEditBufferDumpLength; // 1182: packed at 10
inline constexpr std::size_t kProgramSpan = SysexLayout::kProgramDumpLength; // 1184: packed at 12

// A file of exactly one image's length that does not open with F0 is a bare
// image, taken whole.
inline constexpr std::size_t kBareImageFileLength = SysexLayout::kImageLength;

} // namespace SingleProgramFileLayout
