#pragma once

#include "sysex/formats/TaggedContainerLayout.h"

#include <cstddef>
#include <string_view>

// The snapshot library file: "Zizud12 Libr>", the snapshots' images in list
// order, "<Zizud12 Libr"; 26 + n x 1024 bytes. It shares the markers and the
// file type of the program library's files, so a library file loads as
// snapshots (its category records behind the end marker are ignored).
namespace SnapshotFileLayout {

inline constexpr std::string_view kStart = TaggedContainerLayout::kLibraryStart;
inline constexpr std::string_view kEnd = TaggedContainerLayout::kLibraryEnd;

// Data shorter than this holds no snapshot: nothing is saved.
inline constexpr std::size_t kShortestSavedData = 20;
// A file shorter than this is not read.
inline constexpr std::size_t kShortestLoadedFile = 200;

} // namespace SnapshotFileLayout
