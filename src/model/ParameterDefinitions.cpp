/*
 * Holds the definitions of program bytes 0 through 106 as compile-time rows and copies them into
 * the shared parameter table. Construct_Par walks the rows in three steps. First, rows with a
 * control go to InitializeMe and hidden rows go to Reserved, each placed by the row's own byte.
 * Second, it sets the arpeggiator switch's lamp style. Third, it gives the twenty name characters
 * a range, NRPN, caption and group without any control. The shown and hidden helpers only fill the
 * row struct, so the table reads as one call per byte. Descriptors are changed in place and must
 * exist before the call.
 */
#include "model/ParameterDefinitions.h"

#include "model/ParameterGroups.h"
#include "model/ParameterTable.h"
#include "model/ProgramImageLayout.h"

#include <array>
#include <cstdint>
#include <string>

namespace DI1_Module {

namespace {

// One row of the definition table, in the order the columns are read:
// byte, caption, group, range, control kind, value-text code, NRPN, box.
struct Definition {
    // The program byte, which is also the index in the parameter table where the row is stored.
    std::int64_t byte;
    const char* caption;
    // The panel group; 0 for every hidden row except the category row.
    std::int64_t group;
    // The smallest allowed value; only the tempo row (byte 87) starts above 0, at 30.
    std::int64_t min;
    std::int64_t max;
    // Selects the path in Construct_Par: Reserved when true, InitializeMe when false.
    bool hidden;
    // The control kind number, handed to InitializeMe as the descriptor's ControlKind.
    std::int64_t kind;
    // The value-text code, stored in the descriptor's Param.
    std::int64_t valueTextCode;
    // The number that carries the byte to and from the instrument.
    std::int64_t nrpn;
    std::int64_t left;
    // Given with the caption line above the control; InitializeMe stores it 16 lower, so 34
    // becomes 18.
    std::int64_t top;
    // Every shown row has a width and height of at least 1, so InitializeMe never skips one of
    // them.
    std::int64_t width;
    std::int64_t height;
};

// A byte with a control: every column is taken as given and hidden is false.
constexpr Definition shown(std::int64_t byte, const char* caption, std::int64_t group, std::int64_t min,
    std::int64_t max, std::int64_t kind, std::int64_t valueTextCode, std::int64_t nrpn, std::int64_t left,
    std::int64_t top, std::int64_t width, std::int64_t height)
{
    return { byte, caption, group, min, max, false, kind, valueTextCode, nrpn, left, top, width, height };
}

// A byte without control: only index, group, caption and range are defined.
constexpr Definition hidden(
    std::int64_t byte, const char* caption, std::int64_t group, std::int64_t min, std::int64_t max)
{
    // The zeros only pad kind, value-text code, NRPN and box, because Reserved receives none of
    // them.
    return { byte, caption, group, min, max, true, 0, 0, 0, 0, 0, 0, 0 };
}

// Bytes 0..106. Captions keep their blanks ("RESONANCE " of the high-pass
// filter is drawn with one). The high-pass "VELOCITY" switch (26) has value-text
// code 0 where every other on/off switch has 12.
constexpr std::array<Definition, ProgramImageLayout::kCategoryByte + 1> kDefinitions = {
    shown(0, "FREQUENCY", 1, 0, 60, 3, 13, 0, 24, 34, 54, 56),
    shown(1, "FREQUENCY", 2, 0, 60, 3, 13, 5, 24, 34, 54, 56),
    shown(2, "FINE", 2, 0, 254, 3, 21, 6, 102, 34, 54, 56),
    shown(3, "SHAPE", 1, 0, 254, 3, 55, 3, 180, 34, 54, 56),
    shown(4, "SHAPE", 2, 0, 254, 3, 55, 8, 180, 34, 54, 56),
    shown(5, "PULSE WIDTH", 1, 0, 255, 3, 0, 4, 260, 34, 54, 56),
    shown(6, "PULSE WIDTH", 2, 0, 255, 3, 0, 9, 260, 34, 54, 56),
    shown(7, "OSC 1", 4, 0, 127, 3, 0, 2, 33, 34, 54, 56),
    shown(8, "OSC 2", 4, 0, 127, 3, 0, 7, 120, 34, 54, 56),
    shown(9, "SUB LEVEL", 4, 0, 127, 3, 0, 27, 33, 134, 54, 56),
    shown(10, "NOISE", 4, 0, 127, 3, 0, 32, 120, 134, 54, 56),
    shown(11, "SYNC", 1, 0, 1, 101, 12, 1, 90, 52, 78, 26),
    shown(12, "KEYBOARD", 2, 0, 1, 101, 12, 11, 390, 52, 76, 26),
    shown(13, "LOW FREQ", 2, 0, 1, 101, 12, 10, 320, 52, 76, 26),
    shown(14, "RATE", 14, 0, 127, 3, 0, 30, 26, 34, 54, 56),
    shown(15, "MODE", 14, 0, 3, 307, 9, 28, 148, 36, 74, 74),
    shown(16, "ON/OFF", 14, 0, 1, 101, 12, 29, 82, 52, 65, 26),
    shown(17, "P. B. RANGE", 15, 0, 12, 3, 0, 31, 118, 34, 54, 56),
    shown(18, "AMOUNT", 1, 0, 127, 3, 0, 33, 404, 34, 54, 56),
    shown(19, "CUTOFF", 11, 0, 164, 3, 0, 45, 28, 34, 54, 56),
    shown(20, "RESONANCE", 11, 0, 255, 3, 0, 46, 104, 34, 54, 56),
    shown(21, "KEYBOARD", 11, 0, 2, 102, 12, 47, 326, 48, 65, 24),
    shown(22, "VELOCITY", 11, 0, 1, 101, 12, 48, 250, 52, 65, 26),
    shown(23, "CUTOFF", 10, 0, 127, 3, 0, 49, 28, 34, 54, 56),
    shown(24, "RESONANCE ", 10, 0, 255, 3, 0, 50, 104, 34, 54, 56),
    shown(25, "KEYBOARD", 10, 0, 2, 102, 12, 51, 326, 48, 65, 24),
    shown(26, "VELOCITY", 10, 0, 1, 101, 0, 52, 250, 52, 65, 26),
    shown(27, "PRG VOL", 15, 0, 127, 3, 0, 62, 184, 34, 54, 56),
    hidden(28, "--", 0, 0, 0),
    shown(29, "ENV AMOUNT", 11, 0, 254, 3, 21, 77, 180, 34, 54, 56),
    shown(30, "ENV AMOUNT", 10, 0, 254, 3, 21, 82, 180, 34, 54, 56),
    shown(31, "ENV AMOUNT", 3, 0, 127, 3, 0, 66, 22, 34, 54, 56),
    hidden(32, "---V_OSC_UNUSED_1", 0, 0, 0),
    hidden(33, "---V_OSC_UNUSED_2", 0, 0, 0),
    hidden(34, "---V_OSC_UNUSED_3", 0, 0, 0),
    shown(35, "ATTACK", 12, 0, 127, 3, 0, 78, 106, 34, 54, 56),
    shown(36, "ATTACK", 3, 0, 127, 3, 0, 67, 158, 34, 54, 56),
    shown(37, "DECAY", 12, 0, 127, 3, 0, 79, 176, 34, 54, 56),
    shown(38, "DECAY", 3, 0, 127, 3, 0, 68, 228, 34, 54, 56),
    shown(39, "SUSTAIN", 12, 0, 127, 3, 0, 80, 246, 34, 54, 56),
    shown(40, "SUSTAIN", 3, 0, 127, 3, 0, 69, 298, 34, 54, 56),
    shown(41, "RELEASE", 12, 0, 127, 3, 0, 81, 316, 34, 54, 56),
    shown(42, "RELEASE", 3, 0, 127, 3, 0, 70, 368, 34, 54, 56),
    shown(43, "VELOCITY", 3, 0, 1, 101, 12, 71, 86, 52, 65, 26),
    shown(44, "FX 1 TYPE", 6, 0, 3, 0, 40, 119, 98, 70, 70, 22),
    shown(45, "FX 2 TYPE", 13, 0, 4, 0, 41, 127, 9, 70, 70, 22),
    shown(46, "ON/OFF", 6, 0, 1, 101, 12, 135, 18, 58, 70, 22),
    hidden(47, "---V_OSC_UNUSED_1", 0, 0, 0),
    shown(48, "MIX", 6, 0, 127, 3, 0, 120, 170, 34, 54, 56),
    shown(49, "MIX", 13, 0, 127, 3, 0, 128, 81, 34, 54, 56),
    shown(50, "PARAM 1", 6, 0, 255, 3, 420, 121, 230, 34, 54, 70),
    shown(51, "PARAM 1", 13, 0, 127, 3, 422, 129, 141, 34, 54, 70),
    shown(52, "PARAM 2", 6, 0, 127, 3, 421, 122, 290, 34, 54, 70),
    shown(53, "PARAM 2", 13, 0, 127, 3, 423, 130, 201, 34, 54, 70),
    shown(54, "SYNC", 6, 0, 1, 101, 12, 123, 112, 31, 44, 26),
    hidden(55, "--", 0, 0, 0),
    shown(56, "SYNC TIME", 6, 0, 11, 3, 4201, 124, 230, 34, 54, 70),
    hidden(57, "---V_OSC_UNUSED_2", 0, 0, 0),
    hidden(58, "---V_OSC_UNUSED_2", 0, 0, 0),
    shown(59, "FREQUENCY", 7, 0, 255, 3, 10, 88, 22, 34, 54, 56),
    hidden(60, "---FREQ EXT SYN_1", 0, 0, 0),
    shown(61, "SYNC", 7, 0, 1, 101, 12, 91, 92, 52, 40, 26),
    shown(62, "SHAPE", 7, 0, 4, 308, 11, 90, 140, 30, 80, 79),
    shown(63, "INITIAL AMT", 7, 0, 255, 3, 0, 89, 226, 34, 54, 56),
    shown(64, "FREQ 1", 7, 0, 1, 101, 12, 93, 286, 52, 52, 26),
    shown(65, "FREQ 2", 7, 0, 1, 101, 12, 94, 354, 52, 52, 26),
    shown(66, "PW 1+2", 7, 0, 1, 101, 12, 95, 422, 52, 52, 26),
    shown(67, "LP", 7, 0, 1, 103, 12, 97, 542, 48, 28, 26),
    shown(68, "HP", 7, 0, 1, 103, 12, 98, 570, 48, 28, 26),
    shown(69, "VCA", 7, 0, 1, 101, 12, 96, 490, 52, 44, 26),
    shown(70, "AMOUNT", 8, 0, 254, 3, 21, 109, 22, 34, 54, 56),
    shown(71, "FREQ 1", 8, 0, 1, 101, 12, 110, 90, 52, 54, 26),
    shown(72, "FREQ 2", 8, 0, 1, 101, 12, 111, 158, 52, 54, 26),
    shown(73, "LP", 8, 0, 1, 103, 12, 112, 356, 48, 24, 26),
    shown(74, "HP", 8, 0, 1, 103, 12, 113, 384, 48, 24, 26),
    shown(75, "VCA", 8, 0, 1, 101, 12, 114, 294, 52, 54, 26),
    shown(76, "LFO AMT", 8, 0, 1, 101, 12, 115, 226, 52, 54, 26),
    shown(77, "FILTER ENV", 9, 0, 254, 3, 21, 143, 22, 34, 54, 56),
    shown(78, "OSC 2", 9, 0, 254, 3, 21, 144, 90, 34, 54, 56),
    shown(79, "FREQ 1", 9, 0, 1, 101, 12, 145, 160, 52, 52, 26),
    shown(80, "SHAPE 1", 9, 0, 1, 101, 12, 146, 228, 52, 52, 26),
    shown(81, "PW 1", 9, 0, 1, 101, 12, 147, 296, 52, 52, 26),
    shown(82, "LP", 9, 0, 1, 103, 12, 148, 358, 48, 24, 26),
    shown(83, "HP", 9, 0, 1, 103, 12, 149, 386, 48, 24, 26),
    hidden(84, "---UNISON_1", 0, 0, 0),
    hidden(85, "---UNISON_2", 0, 0, 0),
    shown(86, "KEY MODE", 15, 0, 5, 0, 32, 158, 18, 70, 84, 22),
    shown(87, "BPM", 17, 30, 250, 3, 6, 167, 24, 34, 54, 56),
    hidden(88, "---EXT On/Off", 0, 0, 0),
    shown(89, "MODE", 19, 0, 4, 305, 2, 161, 140, 30, 80, 80),
    shown(90, "OCTAVES", 19, 0, 2, 306, 3, 162, 66, 44, 70, 51),
    shown(91, "ON/OFF", 19, 0, 1, 101, 12, 160, 10, 46, 50, 30),
    shown(92, "TIME SIG", 17, 0, 9, 309, 5, 163, 78, 30, 158, 78),
    hidden(93, "--", 0, 0, 0),
    hidden(94, "---", 0, 0, 0),
    shown(95, "Seq Length", 99, 0, 63, 0, 31, 170, 0, 16, 40, 22),
    hidden(96, "---", 0, 0, 0),
    shown(97, "OSC 1 FREQ", 16, 0, 254, 3, 21, 180, 16, 34, 54, 56),
    shown(98, "OSC 2 FREQ", 16, 0, 254, 3, 21, 181, 82, 34, 54, 56),
    shown(99, "LFO AMT", 16, 0, 254, 3, 21, 182, 280, 34, 54, 56),
    shown(100, "FX 1 MIX", 16, 0, 254, 3, 21, 183, 346, 34, 54, 56),
    shown(101, "FX 2 MIX", 16, 0, 254, 3, 21, 184, 412, 34, 54, 56),
    shown(102, "LPF AMT", 16, 0, 254, 3, 21, 185, 148, 34, 54, 56),
    shown(103, "HPF AMT", 16, 0, 254, 3, 21, 186, 214, 34, 54, 56),
    hidden(104, "---V_NULL", 0, 0, 0),
    hidden(105, "---M_SOUND_VERSION", 0, 0, 0),
    hidden(106, "Category", 101, 0, 127),
};

// The name characters' range starts at 20, below the blank (32).
constexpr std::int64_t kNameCharacterMin = 20;
constexpr std::int64_t kNameCharacterMax = 127;
constexpr std::int64_t kNameCharacterNrpnOffset = 236; // 107..126 travel as 343..362
// The arpeggiator on/off switch is drawn with the arpeggiator lamp.
constexpr std::int64_t kArpeggiatorLamp = 2;

} // namespace

// Running it again rewrites the same fields with the same values; fields that Reserved leaves
// alone keep whatever they held.
void Construct_Par()
{
    using Vozavor_DI1_Module::ParV;
    // Rows are stored by their byte field, not by their position in the array, although here the
    // two match from 0 to 106.
    for (const Definition& row : kDefinitions) {
        // The table must already hold a descriptor at every index used here, from 0 up to the last
        // name character.
        auto& descriptor = *ParV.at(static_cast<std::size_t>(row.byte));
        // Hidden rows get no box and no NRPN, so nothing draws them or sends them on their own.
        if (row.hidden) {
            descriptor.Reserved(row.byte, row.group, row.caption, row.min, row.max);
        } else {
            // Byte 95 (Seq Length), for example, is given top 16 and so is stored at top 0 inside
            // its panel.
            descriptor.InitializeMe(row.byte, row.group, row.caption, row.left, row.top, row.width, row.height, row.min,
                row.max, row.kind, row.valueTextCode, row.nrpn);
        }
    }
    // InitializeMe sets LedType but never LED_TYPE, so this line is the only one here that chooses
    // a lamp style, and the loop above cannot undo it.
    ParV.at(ProgramImageLayout::kArpeggiatorOnByte)->LED_TYPE = kArpeggiatorLamp;

    // The name characters get a range, a number and a caption only: they stay
    // hidden and keep index 0.
    for (std::size_t k = ProgramImageLayout::kNameOffset;
         k < ProgramImageLayout::kNameOffset + ProgramImageLayout::kNameLength; ++k) {
        // Only Min, Max, NRPN, Caption and Group are written; Visible, xIndex, kind, value-text
        // code and box keep their earlier values.
        auto& descriptor = *ParV.at(k);
        const auto byte = static_cast<std::int64_t>(k);
        descriptor.Min = kNameCharacterMin;
        descriptor.Max = kNameCharacterMax;
        descriptor.NRPN = byte + kNameCharacterNrpnOffset;
        // Counted from the category byte, so byte 107 reads "Name Char 1" and byte 126 reads "Name
        // Char 20".
        descriptor.Caption
            = "Name Char " + std::to_string(byte - static_cast<std::int64_t>(ProgramImageLayout::kCategoryByte));
        descriptor.Group = ParameterGroup::kNameCharacters;
    }
}

} // namespace DI1_Module
