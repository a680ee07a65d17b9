#pragma once

#include "sysex/formats/TaggedContainerLayout.h"

#include <cstddef>
#include <string_view>

// The template data of the three template libraries, in their files
// (".qvm5_seq", ".qvm5_arp", ".qvm5_filter") and window stores
// ("di1seqlib.ini", "di1arplib.ini", "di1fltlib.ini"): the family's start
// marker, the templates' whole images in collection order, its end marker;
// 26 + n x 1024 bytes.
namespace TemplateFileLayout {

enum class Family { Sequencer, Arpeggiator, Filter };

struct Markers {
    std::string_view start;
    std::string_view end;
};

inline constexpr Markers markersOf(Family family)
{
    switch (family) {
    case Family::Sequencer:
        return { TaggedContainerLayout::kSequencerTemplatesStart, TaggedContainerLayout::kSequencerTemplatesEnd };
    case Family::Arpeggiator:
        return { TaggedContainerLayout::kArpTemplatesStart, TaggedContainerLayout::kArpTemplatesEnd };
    case Family::Filter:
        return { TaggedContainerLayout::kFilterTemplatesStart, TaggedContainerLayout::kFilterTemplatesEnd };
    }
    return {};
}

// A window store shorter than this is not read when the window opens.
inline constexpr std::size_t kShortestReadStore = 100;
// A chosen template file shorter than this is not read.
inline constexpr std::size_t kShortestReadFile = 10;

} // namespace TemplateFileLayout
