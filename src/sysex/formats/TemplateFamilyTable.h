#pragma once

#include "model/InstrumentNumbers.h"
#include "sysex/formats/TemplateFileLayout.h"

#include <array>
#include <cstdint>
#include <string_view>

// What each of the three template families calls its window, list, file and
// store, and the few look values in which their lists differ. Every other
// rule of the template libraries is the same for the three.
namespace TemplateFamilyTable {

using TemplateFileLayout::Family;

inline constexpr std::size_t kListColumns = 5;

struct Descriptor {
    Family family;
    std::string_view windowTitle;
    // The Templates menu item that shows the window.
    std::string_view menuItem;
    std::string_view listName;
    TemplateFileLayout::Markers markers;
    std::int64_t typeCode;
    std::string_view fileType;
    std::string_view extension;
    std::string_view store;
    // Columns whose caption, when it starts with "*", is drawn without the
    // star and dimmed.
    std::array<bool, kListColumns> starColumns;
    std::array<int, kListColumns> textLefts;
    std::array<int, kListColumns> textTops; // baselines within the row
    std::uint32_t column4Fore; // 0xRRGGBB
    std::uint32_t column4ForeSelected;
};

inline constexpr Descriptor kFilter { Family::Filter, "Filter Templates", "Filter Templates", "FltGrid",
    TemplateFileLayout::markersOf(Family::Filter), FileTypeCode::kFilterTemplates, TemplateFileLayout::kFilterFileType,
    TemplateFileLayout::kFilterExtension, TemplateFileLayout::kFilterStore, { false, false, false, false, true },
    { 6, 6, 100, 180, 180 }, { 13, 27, 41, 17, 32 }, 0xF0D6B3, 0xFFFFFF };

inline constexpr Descriptor kArpeggiator { Family::Arpeggiator, "Arp Templates", "Arp Templates", "ArpGrid",
    TemplateFileLayout::markersOf(Family::Arpeggiator), FileTypeCode::kArpTemplates, TemplateFileLayout::kArpFileType,
    TemplateFileLayout::kArpExtension, TemplateFileLayout::kArpStore, { false, false, false, true, true },
    { 6, 6, 90, 170, 170 }, { 13, 27, 41, 17, 32 }, 0xF0D6B3, 0xFFFFFF };

inline constexpr Descriptor kSequencer { Family::Sequencer, "Step Sequencer Templates", "Sequencer Templates",
    "SeqGrid", TemplateFileLayout::markersOf(Family::Sequencer), FileTypeCode::kSequencerTemplates,
    TemplateFileLayout::kSequencerFileType, TemplateFileLayout::kSequencerExtension,
    TemplateFileLayout::kSequencerStore, { false, false, false, false, true }, { 6, 6, 116, 150, 184 },
    { 13, 27, 41, 13, 16 }, 0xE85757, 0xE85757 };

inline constexpr const Descriptor& of(Family family)
{
    switch (family) {
    case Family::Sequencer:
        return kSequencer;
    case Family::Arpeggiator:
        return kArpeggiator;
    case Family::Filter:
        break;
    }
    return kFilter;
}

} // namespace TemplateFamilyTable
