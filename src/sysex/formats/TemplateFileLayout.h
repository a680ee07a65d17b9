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

// Each family's file type, its default extension and its window's store in
// the preferences folder.
inline constexpr const char* kSequencerFileType = "Vovaze AS  Sequencer Templates";
inline constexpr const char* kArpFileType = "Vovaze AS  Arp Templates";
inline constexpr const char* kFilterFileType = "Vovaze AS  Filter Templates";
inline constexpr const char* kSequencerExtension = ".qvm5_seq";
inline constexpr const char* kArpExtension = ".qvm5_arp";
inline constexpr const char* kFilterExtension = ".qvm5_filter";
inline constexpr const char* kSequencerStore = "di1seqlib.ini";
inline constexpr const char* kArpStore = "di1arplib.ini";
inline constexpr const char* kFilterStore = "di1fltlib.ini";

// A window store shorter than this is not read when the window opens.
inline constexpr std::size_t kShortestReadStore = 100;
// A chosen template file shorter than this is not read.
inline constexpr std::size_t kShortestReadFile = 10;

} // namespace TemplateFileLayout
