/*
 * Builds the engine's list of generatable program bytes from a fixed table plus twenty
 * name-character rows, and turns that list into the assignment pop-up. The constructor fills the
 * three parallel vectors GenPar_Inx, GenPar_Desc and GenPar_Group once. Pad_PopMenu walks them
 * section by section in kMenuSections order, and Pad_Pop shows the result through
 * GeneratorEngineHooks and maps the returned tag to a row, kNoParameter or kMenuClosed. The two
 * filter setters write the exclusion and lamp flag bytes that the breeding and settings code read.
 */
#include "generators/engine/GeneratParClass.h"

#include "model/InstrumentNumbers.h"
#include "model/ParameterGroups.h"

#include <array>

namespace {

// One table entry: byte is the program byte the row stands for, and section picks the submenu it
// appears in; only sections listed in kMenuSections are shown.
struct Row {
    std::int64_t byte;
    const char* caption;
    std::int64_t section;
};

// The sound parameters (rows 0..80) and the slider assignments (81..87).
// Sections follow the parameters' groups, except "Keyboard", which the
// generators count with oscillator 1. The double blanks are part of the
// captions.
constexpr std::array<Row, 88> kRows { {
    { 0, "Osc 1 Frequency", 1 }, // 0
    { 1, "Osc 2 Frequency", 2 }, // 1
    { 2, "Osc 2 Fine", 2 }, // 2
    { 3, "Osc 1 Shape", 1 }, // 3
    { 4, "Osc 2 Shape", 2 }, // 4
    { 5, "Osc 1 Pulse Width", 1 }, // 5
    { 6, "Osc 2 Pulse Width", 2 }, // 6
    { 11, "Osc Sync", 1 }, // 7
    { 12, "Keyboard", 1 }, // 8
    { 13, "Osc 2 Low Frequency", 2 }, // 9
    { 18, "Slop Amount", 1 }, // 10
    { 7, "Osc 1 Level", 4 }, // 11
    { 8, "Osc 2 Level", 4 }, // 12
    { 9, "Osc 1 Sub", 4 }, // 13
    { 10, "Noise", 4 }, // 14
    { 31, "Env VCA  amount", 3 }, // 15
    { 36, "Env VCA Attack", 3 }, // 16
    { 38, "Env VCA Decay", 3 }, // 17
    { 40, "Env VCA Sustain", 3 }, // 18
    { 42, "Env VCA Release", 3 }, // 19
    { 43, "Env VCA Velocity On/Off", 3 }, // 20
    { 35, "Env Filter Attack", 12 }, // 21
    { 37, "Env Filter Decay", 12 }, // 22
    { 39, "Env Filter Sustain", 12 }, // 23
    { 41, "Env Filter Release", 12 }, // 24
    { 23, "High Pass Cutoff", 10 }, // 25
    { 24, "High Pass  Resonance", 10 }, // 26
    { 25, "High Pass  Keyboard", 10 }, // 27
    { 26, "High Pass  Velocity", 10 }, // 28
    { 30, "High Pass Env Amount", 10 }, // 29
    { 19, "Low Pass Cutoff", 11 }, // 30
    { 20, "Low Pass  Resonance", 11 }, // 31
    { 21, "Low Pass  Keyboard", 11 }, // 32
    { 22, "Low Pass  Velocity", 11 }, // 33
    { 29, "Low Pass Env  Amount", 11 }, // 34
    { 44, "FX 1 Type", 6 }, // 35
    { 45, "FX 2 Type", 13 }, // 36
    { 46, "FX On/Off", 6 }, // 37
    { 48, "FX 1 Mix", 6 }, // 38
    { 49, "FX 2 Mix", 13 }, // 39
    { 50, "FX 1 PARAM 1", 6 }, // 40
    { 51, "FX 2 PARAM 1", 13 }, // 41
    { 52, "FX 1 PARAM 2", 6 }, // 42
    { 53, "FX 2 PARAM 2", 13 }, // 43
    { 54, "FX Sync", 6 }, // 44
    { 56, "FX Sync Time", 6 }, // 45
    { 14, "Glide Rate", 14 }, // 46
    { 15, "Glide Mode", 14 }, // 47
    { 16, "Glide On/Off", 14 }, // 48
    { 59, "LFO Frequency", 7 }, // 49
    { 61, "LFO Sync", 7 }, // 50
    { 62, "LFO Shape", 7 }, // 51
    { 63, "LFO Initial Amount", 7 }, // 52
    { 64, "LFO Frequency 1", 7 }, // 53
    { 65, "LFO Frequency 2", 7 }, // 54
    { 66, "LFO PW 1+2 On/Off", 7 }, // 55
    { 67, "LFO Low Pass On/Off", 7 }, // 56
    { 68, "LFO High Pass  On/Off", 7 }, // 57
    { 69, "LFO Amp On/Off", 7 }, // 58
    { 70, "Press Amount", 8 }, // 59
    { 71, "Press Freq 1 On/Off", 8 }, // 60
    { 72, "Press Freq 2 On/Off", 8 }, // 61
    { 73, "Press LP On/Off", 8 }, // 62
    { 74, "Press HP On/Off", 8 }, // 63
    { 75, "Press VCA On/Off", 8 }, // 64
    { 76, "Press LFO Amount", 8 }, // 65
    { 77, "Poly Filter Env", 9 }, // 66
    { 78, "Poly Mod OSC 2 Amount", 9 }, // 67
    { 79, "Poly Mod Freq 1", 9 }, // 68
    { 80, "Poly Mod Shape 1", 9 }, // 69
    { 81, "Poly Mod PW 1", 9 }, // 70
    { 82, "Poly Mod Low Pass", 9 }, // 71
    { 83, "Poly Mod High Pass", 9 }, // 72
    { 17, "PB Wheel Range", 15 }, // 73
    { 27, "Program Volume", 15 }, // 74
    { 86, "Key Mode", 15 }, // 75
    { 87, "BPM", 17 }, // 76
    { 92, "Time Signature", 17 }, // 77
    { 89, "Arp Mode", 19 }, // 78
    { 90, "Arp Range", 19 }, // 79
    { 91, "Arp On/Off", 19 }, // 80
    { 97, "SLIDER OSC 1 Freq.", 16 }, // 81
    { 98, "SLIDER OSC 2 Freq.", 16 }, // 82
    { 99, "SLIDER LFO Amount", 16 }, // 83
    { 100, "SLIDER FX 1 MIX", 16 }, // 84
    { 101, "SLIDER FX 2 MIX", 16 }, // 85
    { 102, "SLIDER LPF Amount", 16 }, // 86
    { 103, "SLIDER HPF Amount", 16 }, // 87
} };

// Row 80 (Arp On/Off) is the last sound row, so GenUsablePar_Count ends up as 80 and leaves out
// the seven slider rows 81..87.
constexpr std::size_t kLastSoundRow = 80;
// The name characters get rows 88..107 and program bytes 107..126.
constexpr std::int64_t kNameCharacterRows = 20;
constexpr std::int64_t kFirstNameByte = 107;

// The menu's sections in their order: the slider assignments and the name
// characters are not offered.
constexpr std::array<std::int64_t, 16> kMenuSections { 1, 2, 4, 3, 12, 10, 11, 6, 13, 14, 7, 8, 9, 15, 17, 19 };

} // namespace

GeneratParClass::GeneratParClass()
{
    // Init_Generator only appends, so this single call is what leaves exactly 108 rows; each
    // further call would add another 108.
    Init_Generator();
}

void GeneratParClass::Init_Generator()
{
    // Copies the table into the three parallel vectors, so that index j means the same row in each
    // of them.
    for (std::size_t j = 0; j < kRows.size(); ++j) {
        GenPar_Inx.push_back(kRows[j].byte);
        GenPar_Desc.emplace_back(kRows[j].caption);
        GenPar_Group.push_back(kRows[j].section);
        // At j == 80 the vectors hold 81 rows, so the stored value is 80: an index, not a size.
        if (j == kLastSoundRow)
            GenUsablePar_Count = static_cast<std::int64_t>(GenPar_Inx.size()) - 1;
    }
    for (std::int64_t i = 0; i < kNameCharacterRows; ++i) {
        GenPar_Inx.push_back(kFirstNameByte + i);
        // i + 1 makes the captions one-based: i = 0 gives "Name Char 1" for byte 107.
        GenPar_Desc.push_back("Name Char " + std::to_string(i + 1));
        GenPar_Group.push_back(ParameterGroup::kNameCharacters);
    }
    // The last valid index is 88 + 20 - 1 = 107, and the loops that use it run to <= GenPar_Count.
    GenPar_Count = static_cast<std::int64_t>(GenPar_Inx.size()) - 1;
}

MenuEntry GeneratParClass::Pad_PopMenu() const
{
    // The untitled root holds "NONE" first, then one submenu per listed section.
    MenuEntry root = MenuEntry::submenu({});
    root.entries.push_back(MenuEntry::item("NONE", kNoneStandInTag));
    for (std::int64_t section : kMenuSections) {
        // GrpName.at throws std::out_of_range if a section number lies beyond the group-name
        // table.
        MenuEntry sub = MenuEntry::submenu(Vozavor_DI1_Module::GrpName.at(static_cast<std::size_t>(section)));
        // Scans all 108 rows, but no listed section matches a name-character or slider row, so
        // those never appear. Items keep list order and carry their row index as tag; for example,
        // section 1 gets rows 0, 3, 5, 7, 8 (Keyboard) and 10.
        for (std::int64_t i = 0; i <= GenPar_Count; ++i) {
            if (GenPar_Group[static_cast<std::size_t>(i)] == section)
                sub.entries.push_back(MenuEntry::item(GenPar_Desc[static_cast<std::size_t>(i)], i));
        }
        root.entries.push_back(std::move(sub));
    }
    return root;
}

std::int64_t GeneratParClass::Pad_Pop(std::int64_t, std::int64_t) const
{
    // The position arguments are unused. The menu is rebuilt on each call, stored in
    // Declaration_Module::BaseMenu, and that stored copy is what gets shown.
    Declaration_Module::BaseMenu = Pad_PopMenu();
    const std::int64_t tag = GeneratorEngineHooks::showMenu(*Declaration_Module::BaseMenu);
    if (tag < 0)
        return kMenuClosed;
    if (tag == kNoneStandInTag)
        return kNoParameter;
    return tag;
}

void GeneratParClass::set_ButFilter(std::int64_t index, bool on)
{
    // at() throws std::out_of_range for an index past 999, and a negative index converts to a huge
    // size_t and throws as well. The lamp is stored as 1 or 0.
    GF_BUTSET.at(static_cast<std::size_t>(index)) = on ? 1 : 0;
}

void GeneratParClass::set_ParFilter(std::int64_t row, bool on)
{
    // Any non-zero byte keeps row j out of breeding. This setter writes only 1 or 0, but a loaded
    // file can leave other non-zero values.
    GF_FILTER.at(static_cast<std::size_t>(row)) = on ? 1 : 0;
}
