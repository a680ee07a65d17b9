/*
 * Builds the descriptors of the instrument's global parameters into Global_Module::MprV.
 * ConstructMain first replaces every entry with a fresh VirMainCont. It then initialises the
 * visible controls from the kRows table, and finally the quick-program bank and program
 * descriptors, which hold data only. In each row, the index picks the MprV slot, the NRPN number
 * links the control to its MIDI message, and the format picks its value text.
 */
#include "globals/PGlobals_Module.h"

#include "globals/GlobalValueTexts.h"
#include "globals/Global_Module.h"
#include "model/ControlKind.h"

#include <string>

namespace PGlobals_Module {

namespace {

// One panel control: its MprV index, caption, box on the page, highest value, kind, value format
// and NRPN number.
struct Row {
    std::int64_t index;
    const char* caption;
    std::int64_t left;
    // The control is drawn VirMainCont::kTopAbove (16) pixels above this top.
    std::int64_t top;
    std::int64_t width;
    std::int64_t height;
    // The highest value; every row is initialised with 0 as its lowest.
    std::int64_t max;
    ControlKind kind;
    std::int64_t format;
    std::int64_t nrpn;
};

namespace ValueFormat = Global_Module::ValueFormat;

// Index 16 has no parameter of its own here; its NRPN (1048) is stored
// without a control. The on/off kind (Lamp) is drawn on this page as a switch.
constexpr Row kRows[] = {
    { 0, "Coarse", 30, 60, 64, 65, 24, ControlKind::Knob, ValueFormat::kCoarseTune, 1025 },
    { 1, "Fine", 100, 60, 64, 65, 100, ControlKind::Knob, ValueFormat::kFineTune, 1024 },
    { 2, "MIDI Channel:", 330, 50, 100, 22, 16, ControlKind::ValueBox, ValueFormat::kMidiChannel, 1026 },
    { 3, "MIDI Clock Mode", 130, 148, 100, 32, 4, ControlKind::ValueBox, ValueFormat::kClockMode, 1027 },
    { 4, "MIDI Clock Cable", 130, 182, 100, 32, 1, ControlKind::ValueBox, ValueFormat::kClockCable, 1028 },
    { 5, "MIDI Param Send", 130, 216, 100, 32, 2, ControlKind::ValueBox, ValueFormat::kParameterSend, 1029 },
    { 6, "MIDI Param Recv", 130, 250, 100, 32, 2, ControlKind::ValueBox, ValueFormat::kParameterReceive, 1030 },
    { 7, "MIDI Controller Enable", 230, 106, 170, 20, 1, ControlKind::Lamp, ValueFormat::kOnOff, 1031 },
    { 8, "MIDI SysEx Cable", 350, 148, 100, 32, 1, ControlKind::ValueBox, ValueFormat::kSysexCable, 1032 },
    { 9, "MIDI Out Select", 350, 182, 100, 32, 2, ControlKind::ValueBox, ValueFormat::kOutSelect, 1033 },
    { 10, "Local Control Off/On", 230, 78, 170, 20, 1, ControlKind::Lamp, ValueFormat::kOnOff, 1035 },
    { 11, "Pot Mode:", 570, 148, 100, 32, 2, ControlKind::ValueBox, ValueFormat::kPotMode, 1037 },
    { 12, "Alternate Tuning", 790, 182, 140, 32, 16, ControlKind::ValueBox, ValueFormat::kAlternateTuning, 1044 },
    { 13, "Mono/Stereo", 570, 250, 100, 32, 1, ControlKind::ValueBox, ValueFormat::kMonoStereo, 1043 },
    { 14, "ScreenSaver", 690, 248, 170, 20, 1, ControlKind::Lamp, ValueFormat::kOnOff, 1047 },
    { 15, "MIDI Out/Thru", 350, 216, 100, 32, 1, ControlKind::ValueBox, ValueFormat::kOutThru, 1034 },
    { 17, "Key Sens", 790, 216, 60, 32, 9, ControlKind::ValueBox, ValueFormat::kKeySensitivity, 1049 },
    { 18, "Seq. Jack Mode", 570, 216, 100, 32, 3, ControlKind::ValueBox, ValueFormat::kJackMode, 1041 },
    { 19, "Pedal Polarity", 570, 182, 100, 32, 1, ControlKind::ValueBox, ValueFormat::kPedalPolarity, 1042 },
    { 46, "Scale Mode", 790, 148, 100, 32, 21, ControlKind::ValueBox, ValueFormat::kScaleMode, 1045 },
    { 47, "MIDI Seq/Arp Out", 250, 248, 150, 20, 1, ControlKind::Lamp, ValueFormat::kOnOff, 1046 },
};

// The quick-program descriptors hold data only; their pickers draw them.
constexpr std::int64_t kQuickBoxSide = 10;
// Quick-program banks run 0..9.
constexpr std::int64_t kHighestBank = 9;
// Quick-program programs run 0..98.
constexpr std::int64_t kHighestProgram = 98;
// NRPN of slot 0's program; slot s uses this number plus s.
constexpr std::int64_t kFirstQuickProgramNrpn = 1050;
// NRPN of slot 0's bank; for example, slot 2's bank is 1063 + 2 = 1065.
constexpr std::int64_t kFirstQuickBankNrpn = 1063;

std::string quickCaption(std::int64_t slot, const char* what)
{
    // Slots are shown counted from 1 and padded with spaces: slot 0 and "Bank" give " PQ 1 Bank ".
    return " PQ " + std::to_string(slot + 1) + " " + what + " ";
}

void describeQuick(
    std::int64_t index, const std::string& caption, std::int64_t max, std::int64_t format, std::int64_t nrpn)
{
    // The small nonzero box passes InitializeMe's size check, so the descriptor gets its fields
    // and is marked visible. Because the kind is DataOnly, setValue never paints it.
    Global_Module::MprV[static_cast<std::size_t>(index)]->InitializeMe(
        index, kGlobalGroup, caption, 0, 0, kQuickBoxSide, kQuickBoxSide, 0, max, ControlKind::DataOnly, format, nrpn);
}

} // namespace

void ConstructMain()
{
    // Every entry is replaced, so a second call discards all values stored so far.
    for (auto& entry : Global_Module::MprV)
        entry = std::make_unique<VirMainCont>();
    // Indexes missing from kRows (16 and 20..45) keep a bare control.
    for (const Row& row : kRows) {
        Global_Module::MprV[static_cast<std::size_t>(row.index)]->InitializeMe(row.index, kGlobalGroup, row.caption,
            row.left, row.top, row.width, row.height, 0, row.max, row.kind, row.format, row.nrpn);
    }
    const auto slotCount = static_cast<std::int64_t>(Global_Module::kQuickSlotCount);
    const auto bankBase = static_cast<std::int64_t>(Global_Module::kQuickBankBase);
    const auto programBase = static_cast<std::int64_t>(Global_Module::kQuickProgramBase);
    // Bank descriptors sit at kQuickBankBase + s.
    for (std::int64_t s = 0; s < slotCount; ++s)
        describeQuick(
            bankBase + s, quickCaption(s, "Bank"), kHighestBank, ValueFormat::kQuickBank, kFirstQuickBankNrpn + s);
    // Program descriptors sit at kQuickProgramBase + s.
    for (std::int64_t s = 0; s < slotCount; ++s) {
        describeQuick(programBase + s, quickCaption(s, "Program"), kHighestProgram, ValueFormat::kQuickProgram,
            kFirstQuickProgramNrpn + s);
    }
}

} // namespace PGlobals_Module
