/*
 * Pins down the descriptor table ParV that Load_DOZ_Parameters builds, with one descriptor for
 * each of 1024 program bytes, and the NRPN-to-byte map PAMP. goldenRows parses the text table of
 * bytes 0..106 into GoldenRow values, and one test compares every descriptor field against it.
 * Other tests cover the name characters 107..126, the sequencer steps 128..319, the unused bytes
 * 320..1023, group membership and the map. The last tests replace descriptorFactory and
 * globalParameterConstructor to see how start-up creates elements and in which order it fills
 * steps, global parameters, rectangles and the map.
 */
#include "model/ParameterTable.h"
#include "model/ControlKind.h"
#include "model/MidiNrpnState.h"
#include "model/MissingObjectError.h"
#include "model/ParameterGroups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Vozavor_DI1_Module::PAMP;
using Vozavor_DI1_Module::ParV;

namespace {

// The definitions of bytes 0..106 as the instrument's parameter list gives
// them. Columns: byte, caption, group, min, max, kind, value-text code, NRPN,
// left, top, width, height. The top is the one passed in, 16 more than stored.
// A hidden row has no kind and no box.
const char* const kGoldenDefinitions = R"(
| 0 | "FREQUENCY" | 1 | 0 | 60 | 3 | 13 | 0 | 24 | 34 | 54 | 56 |
| 1 | "FREQUENCY" | 2 | 0 | 60 | 3 | 13 | 5 | 24 | 34 | 54 | 56 |
| 2 | "FINE" | 2 | 0 | 254 | 3 | 21 | 6 | 102 | 34 | 54 | 56 |
| 3 | "SHAPE" | 1 | 0 | 254 | 3 | 55 | 3 | 180 | 34 | 54 | 56 |
| 4 | "SHAPE" | 2 | 0 | 254 | 3 | 55 | 8 | 180 | 34 | 54 | 56 |
| 5 | "PULSE WIDTH" | 1 | 0 | 255 | 3 | 0 | 4 | 260 | 34 | 54 | 56 |
| 6 | "PULSE WIDTH" | 2 | 0 | 255 | 3 | 0 | 9 | 260 | 34 | 54 | 56 |
| 7 | "OSC 1" | 4 | 0 | 127 | 3 | 0 | 2 | 33 | 34 | 54 | 56 |
| 8 | "OSC 2" | 4 | 0 | 127 | 3 | 0 | 7 | 120 | 34 | 54 | 56 |
| 9 | "SUB LEVEL" | 4 | 0 | 127 | 3 | 0 | 27 | 33 | 134 | 54 | 56 |
| 10 | "NOISE" | 4 | 0 | 127 | 3 | 0 | 32 | 120 | 134 | 54 | 56 |
| 11 | "SYNC" | 1 | 0 | 1 | 101 | 12 | 1 | 90 | 52 | 78 | 26 |
| 12 | "KEYBOARD" | 2 | 0 | 1 | 101 | 12 | 11 | 390 | 52 | 76 | 26 |
| 13 | "LOW FREQ" | 2 | 0 | 1 | 101 | 12 | 10 | 320 | 52 | 76 | 26 |
| 14 | "RATE" | 14 | 0 | 127 | 3 | 0 | 30 | 26 | 34 | 54 | 56 |
| 15 | "MODE" | 14 | 0 | 3 | 307 | 9 | 28 | 148 | 36 | 74 | 74 |
| 16 | "ON/OFF" | 14 | 0 | 1 | 101 | 12 | 29 | 82 | 52 | 65 | 26 |
| 17 | "P. B. RANGE" | 15 | 0 | 12 | 3 | 0 | 31 | 118 | 34 | 54 | 56 |
| 18 | "AMOUNT" | 1 | 0 | 127 | 3 | 0 | 33 | 404 | 34 | 54 | 56 |
| 19 | "CUTOFF" | 11 | 0 | 164 | 3 | 0 | 45 | 28 | 34 | 54 | 56 |
| 20 | "RESONANCE" | 11 | 0 | 255 | 3 | 0 | 46 | 104 | 34 | 54 | 56 |
| 21 | "KEYBOARD" | 11 | 0 | 2 | 102 | 12 | 47 | 326 | 48 | 65 | 24 |
| 22 | "VELOCITY" | 11 | 0 | 1 | 101 | 12 | 48 | 250 | 52 | 65 | 26 |
| 23 | "CUTOFF" | 10 | 0 | 127 | 3 | 0 | 49 | 28 | 34 | 54 | 56 |
| 24 | "RESONANCE " | 10 | 0 | 255 | 3 | 0 | 50 | 104 | 34 | 54 | 56 |
| 25 | "KEYBOARD" | 10 | 0 | 2 | 102 | 12 | 51 | 326 | 48 | 65 | 24 |
| 26 | "VELOCITY" | 10 | 0 | 1 | 101 | 0 | 52 | 250 | 52 | 65 | 26 |
| 27 | "PRG VOL" | 15 | 0 | 127 | 3 | 0 | 62 | 184 | 34 | 54 | 56 |
| 28 | "--" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 29 | "ENV AMOUNT" | 11 | 0 | 254 | 3 | 21 | 77 | 180 | 34 | 54 | 56 |
| 30 | "ENV AMOUNT" | 10 | 0 | 254 | 3 | 21 | 82 | 180 | 34 | 54 | 56 |
| 31 | "ENV AMOUNT" | 3 | 0 | 127 | 3 | 0 | 66 | 22 | 34 | 54 | 56 |
| 32 | "---V_OSC_UNUSED_1" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 33 | "---V_OSC_UNUSED_2" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 34 | "---V_OSC_UNUSED_3" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 35 | "ATTACK" | 12 | 0 | 127 | 3 | 0 | 78 | 106 | 34 | 54 | 56 |
| 36 | "ATTACK" | 3 | 0 | 127 | 3 | 0 | 67 | 158 | 34 | 54 | 56 |
| 37 | "DECAY" | 12 | 0 | 127 | 3 | 0 | 79 | 176 | 34 | 54 | 56 |
| 38 | "DECAY" | 3 | 0 | 127 | 3 | 0 | 68 | 228 | 34 | 54 | 56 |
| 39 | "SUSTAIN" | 12 | 0 | 127 | 3 | 0 | 80 | 246 | 34 | 54 | 56 |
| 40 | "SUSTAIN" | 3 | 0 | 127 | 3 | 0 | 69 | 298 | 34 | 54 | 56 |
| 41 | "RELEASE" | 12 | 0 | 127 | 3 | 0 | 81 | 316 | 34 | 54 | 56 |
| 42 | "RELEASE" | 3 | 0 | 127 | 3 | 0 | 70 | 368 | 34 | 54 | 56 |
| 43 | "VELOCITY" | 3 | 0 | 1 | 101 | 12 | 71 | 86 | 52 | 65 | 26 |
| 44 | "FX 1 TYPE" | 6 | 0 | 3 | 0 | 40 | 119 | 98 | 70 | 70 | 22 |
| 45 | "FX 2 TYPE" | 13 | 0 | 4 | 0 | 41 | 127 | 9 | 70 | 70 | 22 |
| 46 | "ON/OFF" | 6 | 0 | 1 | 101 | 12 | 135 | 18 | 58 | 70 | 22 |
| 47 | "---V_OSC_UNUSED_1" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 48 | "MIX" | 6 | 0 | 127 | 3 | 0 | 120 | 170 | 34 | 54 | 56 |
| 49 | "MIX" | 13 | 0 | 127 | 3 | 0 | 128 | 81 | 34 | 54 | 56 |
| 50 | "PARAM 1" | 6 | 0 | 255 | 3 | 420 | 121 | 230 | 34 | 54 | 70 |
| 51 | "PARAM 1" | 13 | 0 | 127 | 3 | 422 | 129 | 141 | 34 | 54 | 70 |
| 52 | "PARAM 2" | 6 | 0 | 127 | 3 | 421 | 122 | 290 | 34 | 54 | 70 |
| 53 | "PARAM 2" | 13 | 0 | 127 | 3 | 423 | 130 | 201 | 34 | 54 | 70 |
| 54 | "SYNC" | 6 | 0 | 1 | 101 | 12 | 123 | 112 | 31 | 44 | 26 |
| 55 | "--" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 56 | "SYNC TIME" | 6 | 0 | 11 | 3 | 4201 | 124 | 230 | 34 | 54 | 70 |
| 57 | "---V_OSC_UNUSED_2" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 58 | "---V_OSC_UNUSED_2" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 59 | "FREQUENCY" | 7 | 0 | 255 | 3 | 10 | 88 | 22 | 34 | 54 | 56 |
| 60 | "---FREQ EXT SYN_1" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 61 | "SYNC" | 7 | 0 | 1 | 101 | 12 | 91 | 92 | 52 | 40 | 26 |
| 62 | "SHAPE" | 7 | 0 | 4 | 308 | 11 | 90 | 140 | 30 | 80 | 79 |
| 63 | "INITIAL AMT" | 7 | 0 | 255 | 3 | 0 | 89 | 226 | 34 | 54 | 56 |
| 64 | "FREQ 1" | 7 | 0 | 1 | 101 | 12 | 93 | 286 | 52 | 52 | 26 |
| 65 | "FREQ 2" | 7 | 0 | 1 | 101 | 12 | 94 | 354 | 52 | 52 | 26 |
| 66 | "PW 1+2" | 7 | 0 | 1 | 101 | 12 | 95 | 422 | 52 | 52 | 26 |
| 67 | "LP" | 7 | 0 | 1 | 103 | 12 | 97 | 542 | 48 | 28 | 26 |
| 68 | "HP" | 7 | 0 | 1 | 103 | 12 | 98 | 570 | 48 | 28 | 26 |
| 69 | "VCA" | 7 | 0 | 1 | 101 | 12 | 96 | 490 | 52 | 44 | 26 |
| 70 | "AMOUNT" | 8 | 0 | 254 | 3 | 21 | 109 | 22 | 34 | 54 | 56 |
| 71 | "FREQ 1" | 8 | 0 | 1 | 101 | 12 | 110 | 90 | 52 | 54 | 26 |
| 72 | "FREQ 2" | 8 | 0 | 1 | 101 | 12 | 111 | 158 | 52 | 54 | 26 |
| 73 | "LP" | 8 | 0 | 1 | 103 | 12 | 112 | 356 | 48 | 24 | 26 |
| 74 | "HP" | 8 | 0 | 1 | 103 | 12 | 113 | 384 | 48 | 24 | 26 |
| 75 | "VCA" | 8 | 0 | 1 | 101 | 12 | 114 | 294 | 52 | 54 | 26 |
| 76 | "LFO AMT" | 8 | 0 | 1 | 101 | 12 | 115 | 226 | 52 | 54 | 26 |
| 77 | "FILTER ENV" | 9 | 0 | 254 | 3 | 21 | 143 | 22 | 34 | 54 | 56 |
| 78 | "OSC 2" | 9 | 0 | 254 | 3 | 21 | 144 | 90 | 34 | 54 | 56 |
| 79 | "FREQ 1" | 9 | 0 | 1 | 101 | 12 | 145 | 160 | 52 | 52 | 26 |
| 80 | "SHAPE 1" | 9 | 0 | 1 | 101 | 12 | 146 | 228 | 52 | 52 | 26 |
| 81 | "PW 1" | 9 | 0 | 1 | 101 | 12 | 147 | 296 | 52 | 52 | 26 |
| 82 | "LP" | 9 | 0 | 1 | 103 | 12 | 148 | 358 | 48 | 24 | 26 |
| 83 | "HP" | 9 | 0 | 1 | 103 | 12 | 149 | 386 | 48 | 24 | 26 |
| 84 | "---UNISON_1" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 85 | "---UNISON_2" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 86 | "KEY MODE" | 15 | 0 | 5 | 0 | 32 | 158 | 18 | 70 | 84 | 22 |
| 87 | "BPM" | 17 | 30 | 250 | 3 | 6 | 167 | 24 | 34 | 54 | 56 |
| 88 | "---EXT On/Off" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 89 | "MODE" | 19 | 0 | 4 | 305 | 2 | 161 | 140 | 30 | 80 | 80 |
| 90 | "OCTAVES" | 19 | 0 | 2 | 306 | 3 | 162 | 66 | 44 | 70 | 51 |
| 91 | "ON/OFF" | 19 | 0 | 1 | 101 | 12 | 160 | 10 | 46 | 50 | 30 |
| 92 | "TIME SIG" | 17 | 0 | 9 | 309 | 5 | 163 | 78 | 30 | 158 | 78 |
| 93 | "--" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 94 | "---" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 95 | "Seq Length" | 99 | 0 | 63 | 0 | 31 | 170 | 0 | 16 | 40 | 22 |
| 96 | "---" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 97 | "OSC 1 FREQ" | 16 | 0 | 254 | 3 | 21 | 180 | 16 | 34 | 54 | 56 |
| 98 | "OSC 2 FREQ" | 16 | 0 | 254 | 3 | 21 | 181 | 82 | 34 | 54 | 56 |
| 99 | "LFO AMT" | 16 | 0 | 254 | 3 | 21 | 182 | 280 | 34 | 54 | 56 |
| 100 | "FX 1 MIX" | 16 | 0 | 254 | 3 | 21 | 183 | 346 | 34 | 54 | 56 |
| 101 | "FX 2 MIX" | 16 | 0 | 254 | 3 | 21 | 184 | 412 | 34 | 54 | 56 |
| 102 | "LPF AMT" | 16 | 0 | 254 | 3 | 21 | 185 | 148 | 34 | 54 | 56 |
| 103 | "HPF AMT" | 16 | 0 | 254 | 3 | 21 | 186 | 214 | 34 | 54 | 56 |
| 104 | "---V_NULL" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 105 | "---M_SOUND_VERSION" | 0 | 0 | 0 | hidden | – | – | – | – | – | – |
| 106 | "Category" | 101 | 0 | 127 | hidden | – | – | – | – | – | – |
)";

// One parsed line of the golden table. For a hidden row only byte, caption, group, min and max are
// read, and the remaining fields stay at zero. Zero is exactly what the comparison expects for a
// hidden descriptor's kind, code, NRPN and box.
struct GoldenRow {
    std::int64_t byte = 0;
    std::string caption;
    std::int64_t group = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool hidden = false;
    std::int64_t kind = 0;
    std::int64_t code = 0;
    std::int64_t nrpn = 0;
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Strips blanks at both ends only; an all-blank cell gives an empty string, because
// find_first_not_of returns npos. Inner blanks survive, so the quoted cell "RESONANCE " keeps the
// blank inside its quotes.
std::string trimmed(const std::string& cell)
{
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
}

// Splits the raw string into lines, skipping empty ones such as the first line after the opening
// delimiter. Each line is then split on '|' after the leading bar is dropped. For example, '| 0 |
// "FREQUENCY" | 1 |...' yields cells "0", the quoted caption, "1" and so on. The trailing bar adds
// no empty cell, because getline extracts nothing at end of stream and stops.
std::vector<GoldenRow> goldenRows()
{
    std::vector<GoldenRow> rows;
    std::istringstream lines(kGoldenDefinitions);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream cellStream(line.substr(1)); // past the leading '|'
        std::string cell;
        while (std::getline(cellStream, cell, '|')) {
            cells.push_back(trimmed(cell));
        }
        GoldenRow row;
        // cells.at throws std::out_of_range on a short row, and stoll throws on a cell that is not
        // a number. A malformed golden line therefore fails the test instead of producing a wrong
        // row.
        row.byte = std::stoll(cells.at(0));
        const std::string& quoted = cells.at(1);
        // Drops the first and last characters, the quotes, so the cell must hold at least the two
        // quote marks.
        row.caption = quoted.substr(1, quoted.size() - 2); // blanks inside the quotes count
        row.group = std::stoll(cells.at(2));
        row.min = std::stoll(cells.at(3));
        row.max = std::stoll(cells.at(4));
        // Hidden rows carry a dash in the later columns, which stoll cannot parse, so those
        // columns are read only for visible rows.
        row.hidden = cells.at(5) == "hidden";
        if (!row.hidden) {
            row.kind = std::stoll(cells.at(5));
            row.code = std::stoll(cells.at(6));
            row.nrpn = std::stoll(cells.at(7));
            row.left = std::stoll(cells.at(8));
            row.top = std::stoll(cells.at(9));
            row.width = std::stoll(cells.at(10));
            row.height = std::stoll(cells.at(11));
        }
        rows.push_back(row);
    }
    return rows;
}

// Whether a stored kind is one of ControlKind's names. The switch has no
// default, so a kind added to the enum without a case here stops the build.
bool isDeclaredKind(std::int64_t stored)
{
    // A stored value that matches none of the cases leaves the switch and reaches return false.
    switch (static_cast<ControlKind>(stored)) {
    case ControlKind::DataOnly:
    case ControlKind::ValueBox:
    case ControlKind::Lamp:
    case ControlKind::Knob:
    case ControlKind::Slider:
    case ControlKind::BareSwitch:
    case ControlKind::DragOnly:
    case ControlKind::TwoZone:
    case ControlKind::SmallValueBox:
    case ControlKind::ToggleLamp:
    case ControlKind::ThreeWay:
    case ControlKind::SingleLed:
    case ControlKind::ArpModeStrip:
    case ControlKind::ArpOctaveStrip:
    case ControlKind::GlideModeStrip:
    case ControlKind::LfoShapeStrip:
    case ControlKind::TimeSignatureGrid:
        return true;
    }
    return false;
}

// Reloads the whole table before each test, so a test that reads ParV sees start-up's result.
class ParameterTable : public ::testing::Test {
protected:
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
};

} // namespace

TEST_F(ParameterTable, StartUpCreatesOneDescriptorPerByte)
{
    // ParV always holds 1024 entries, one per program byte, whether or not the byte is defined.
    ASSERT_EQ(ParV.size(), 1024u);
    for (const auto& descriptor : ParV) {
        ASSERT_NE(descriptor, nullptr);
    }
    EXPECT_EQ(MIDI_Module::PAR_MSB, 255);
    EXPECT_EQ(MIDI_Module::PAR_LSB, 255);
    // PAMP has one slot more than ParV, so index 1024 is valid; the NRPN map test reads
    // PAMP[1024].
    EXPECT_EQ(PAMP.size(), 1025u);
}

TEST_F(ParameterTable, SoundBytesMatchTheGoldenDefinitions)
{
    const std::vector<GoldenRow> rows = goldenRows();
    // There are 107 golden rows, covering bytes 0..106, the sound parameters, with name characters
    // and steps tested separately.
    ASSERT_EQ(rows.size(), 107u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const GoldenRow& row = rows[k];
        // Row k must describe byte k, so a dropped or reordered golden line stops the test rather
        // than shifting every later comparison by one.
        ASSERT_EQ(row.byte, static_cast<std::int64_t>(k));
        const ParameterDescriptor& d = *ParV[k];
        SCOPED_TRACE("byte " + std::to_string(k) + " \"" + row.caption + "\"");
        EXPECT_EQ(d.xIndex, row.byte);
        EXPECT_EQ(d.Caption, row.caption);
        EXPECT_EQ(d.Group, row.group);
        EXPECT_EQ(d.Min, row.min);
        EXPECT_EQ(d.Max, row.max);
        EXPECT_EQ(d.Visible, !row.hidden);
        EXPECT_EQ(d.CntType, row.kind);
        EXPECT_EQ(d.Param, row.code);
        EXPECT_EQ(d.NRPN, row.nrpn);
        EXPECT_EQ(d.Left, row.left);
        // Descriptors store the top 16 less than the value passed in; for example, CUTOFF's golden
        // top 34 becomes 18. Hidden rows store 0.
        EXPECT_EQ(d.Top, row.hidden ? 0 : row.top - 16);
        EXPECT_EQ(d.Width, row.width);
        EXPECT_EQ(d.Height, row.height);
        EXPECT_EQ(d.xValue, 0);
        // Only byte 91, the arpeggiator ON/OFF, has LED_TYPE 2. LedType is 1 for each visible
        // sound byte and 0 for each hidden one.
        EXPECT_EQ(d.LED_TYPE, k == 91 ? 2 : 0);
        EXPECT_EQ(d.LedType, row.hidden ? 0 : 1);
    }
}

// These spot checks are written by hand and do not depend on the golden parser, so their tops are
// stored values: 34 - 16 = 18, 30 - 16 = 14 and 16 - 16 = 0. Byte 26 has code 0 where byte 22 has
// 12, and byte 24's caption keeps a trailing blank. Byte 95 is visible with kind 0, and byte 127
// is an undefined descriptor with an empty caption.
TEST_F(ParameterTable, NamedDescriptorExamples)
{
    struct Case {
        std::size_t byte;
        const char* caption;
        std::int64_t group, min, max, kind, code, nrpn, left, top, width, height;
        bool visible;
    };
    const std::vector<Case> cases = {
        { 19, "CUTOFF", 11, 0, 164, 3, 0, 45, 28, 18, 54, 56, true },
        { 92, "TIME SIG", 17, 0, 9, 309, 5, 163, 78, 14, 158, 78, true },
        { 24, "RESONANCE ", 10, 0, 255, 3, 0, 50, 104, 18, 54, 56, true },
        { 26, "VELOCITY", 10, 0, 1, 101, 0, 52, 250, 36, 65, 26, true },
        { 87, "BPM", 17, 30, 250, 3, 6, 167, 24, 18, 54, 56, true },
        { 95, "Seq Length", 99, 0, 63, 0, 31, 170, 0, 0, 40, 22, true },
        { 47, "---V_OSC_UNUSED_1", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false },
        { 106, "Category", 101, 0, 127, 0, 0, 0, 0, 0, 0, 0, false },
        { 127, "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const ParameterDescriptor& d = *ParV[c.byte];
        EXPECT_EQ(d.Caption, c.caption);
        EXPECT_EQ(d.Group, c.group);
        EXPECT_EQ(d.Min, c.min);
        EXPECT_EQ(d.Max, c.max);
        EXPECT_EQ(d.CntType, c.kind);
        EXPECT_EQ(d.Param, c.code);
        EXPECT_EQ(d.NRPN, c.nrpn);
        EXPECT_EQ(d.Left, c.left);
        EXPECT_EQ(d.Top, c.top);
        EXPECT_EQ(d.Width, c.width);
        EXPECT_EQ(d.Height, c.height);
        EXPECT_EQ(d.Visible, c.visible);
    }
    // Byte 91 is the only byte with LED_TYPE 2, so it is checked here as well as in the golden
    // comparison.
    EXPECT_EQ(ParV[91]->LED_TYPE, 2);
    EXPECT_EQ(ParV[127]->xIndex, 0); // never defined
}

// Bytes 107..126 are the twenty name characters. Each is hidden, has range 20..127, sits in group
// 100, and keeps xIndex 0 rather than its own byte number.
TEST_F(ParameterTable, NameCharactersAreHiddenWithTheirOwnNumbers)
{
    for (std::size_t k = 107; k <= 126; ++k) {
        SCOPED_TRACE(k);
        const ParameterDescriptor& d = *ParV[k];
        // The caption number is k - 106, so byte 107 is "Name Char 1" and byte 126 is "Name Char
        // 20".
        EXPECT_EQ(d.Caption, "Name Char " + std::to_string(k - 106));
        EXPECT_EQ(d.Group, 100);
        EXPECT_EQ(d.Min, 20);
        EXPECT_EQ(d.Max, 127);
        // The NRPN is byte + 236, so byte 107 gets 343 and byte 126 gets 362. These numbers
        // overlap the step velocities, as the NRPN map test shows.
        EXPECT_EQ(d.NRPN, static_cast<std::int64_t>(k) + 236);
        EXPECT_FALSE(d.Visible);
        EXPECT_EQ(d.xIndex, 0);
        EXPECT_EQ(d.CntType, 0);
        EXPECT_EQ(d.Width, 0);
    }
    EXPECT_EQ(ParV[126]->Caption, "Name Char 20");
    EXPECT_EQ(ParV[126]->NRPN, 362);
}

// Bytes 128..319 form three runs of 64 steps. Bytes 128..191 are notes with seq_mode 0; bytes
// 192..255 are velocities and 256..319 are slews, both with seq_mode 1. The top grows by 30 per
// step: 24 + 30 × 8 = 264 and 24 + 30 × 63 = 1914. Each caption ends with a blank.
TEST_F(ParameterTable, SequencerStepDescriptors)
{
    struct Case {
        std::size_t byte;
        const char* caption;
        std::int64_t nrpn, top, mode, step;
    };
    const std::vector<Case> cases = {
        { 128, "Seq Step 1 Note ", 256, 24, 0, 0 },
        { 191, "Seq Step 64 Note ", 319, 1914, 0, 63 },
        { 192, "Seq Step 1 Vel ", 320, 24, 1, 0 },
        { 200, "Seq Step 9 Vel ", 328, 264, 1, 8 },
        { 222, "Seq Step 31 Vel ", 350, 924, 1, 30 },
        { 255, "Seq Step 64 Vel ", 383, 1914, 1, 63 },
        { 256, "Seq Step 1 Slew ", 384, 24, 1, 0 },
        { 319, "Seq Step 64 Slew ", 447, 1914, 1, 63 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        const ParameterDescriptor& d = *ParV[c.byte];
        // Unlike the name characters, each step descriptor stores its own byte as xIndex.
        EXPECT_EQ(d.xIndex, static_cast<std::int64_t>(c.byte));
        EXPECT_EQ(d.Caption, c.caption);
        EXPECT_EQ(d.Group, 22);
        EXPECT_EQ(d.Min, 0);
        EXPECT_EQ(d.Max, 255);
        EXPECT_EQ(d.CntType, -1);
        EXPECT_EQ(d.Param, 0);
        EXPECT_EQ(d.NRPN, c.nrpn);
        EXPECT_EQ(d.Left, 1000);
        EXPECT_EQ(d.Top, c.top);
        EXPECT_EQ(d.Width, 100);
        EXPECT_EQ(d.Height, 30);
        EXPECT_TRUE(d.Visible);
        EXPECT_EQ(d.seq_mode, c.mode);
        EXPECT_EQ(d.seq_index, c.step);
        EXPECT_EQ(d.seq_Note, 0);
    }
    // This loop covers every step byte, not only the samples above: each is in group 22 with NRPN
    // byte + 128, so 128 maps to 256 and 319 to 447.
    for (std::size_t k = 128; k < 320; ++k) {
        ASSERT_EQ(ParV[k]->Group, 22) << k;
        ASSERT_EQ(ParV[k]->NRPN, static_cast<std::int64_t>(k) + 128) << k;
    }
}

TEST_F(ParameterTable, UnusedBytesAreHidden)
{
    // Every byte from 320 up shares one hidden caption, carries no NRPN and has kind 0; ASSERT
    // stops at the first mismatch so a bad run reports once.
    for (std::size_t k = 320; k < 1024; ++k) {
        SCOPED_TRACE(k);
        const ParameterDescriptor& d = *ParV[k];
        ASSERT_EQ(d.Caption, "---SEQ_UNUSED_1");
        ASSERT_EQ(d.xIndex, static_cast<std::int64_t>(k));
        ASSERT_FALSE(d.Visible);
        ASSERT_EQ(d.Group, 0);
        ASSERT_EQ(d.Min, 0);
        ASSERT_EQ(d.Max, 0);
        ASSERT_EQ(d.NRPN, 0);
        ASSERT_EQ(d.CntType, 0);
    }
    // Byte 127, between the name characters and the steps, must equal a default-constructed
    // descriptor in every field.
    const ParameterDescriptor& blank = *ParV[127];
    EXPECT_EQ(blank, ParameterDescriptor());
}

// A kind the controls have no name for would be drawn and edited as nothing
// at all, with no error anywhere.
TEST_F(ParameterTable, EveryDescriptorHasADeclaredControlKind)
{
    // Covers all 1024 bytes, including the step kind -1 and kind 0 of hidden and unused bytes.
    for (std::size_t k = 0; k < ParV.size(); ++k)
        EXPECT_TRUE(isDeclaredKind(ParV[k]->CntType)) << "byte " << k << ": kind " << ParV[k]->CntType;
}

// PAMP maps an NRPN to the byte that carries it, with 0 where no byte does. 0 -> 0 is byte 0's own
// NRPN, so a 0 result alone cannot tell byte 0 from no byte. Step velocities 192..255 have NRPNs
// 320..383 and name characters have 343..362. Where these collide, the map gives the step byte:
// 343 gives 215, because 215 + 128 = 343.
TEST_F(ParameterTable, NrpnMapEntries)
{
    const std::vector<std::pair<std::size_t, std::int64_t>> cases = {
        { 0, 0 },
        { 5, 1 },
        { 45, 19 },
        { 160, 91 },
        { 163, 92 },
        { 170, 95 },
        { 186, 103 },
        { 256, 128 },
        { 300, 172 },
        { 342, 214 },
        { 343, 215 }, // a step velocity wins over name character 107
        { 350, 222 }, // step 31's velocity wins over name character byte 114
        { 362, 234 },
        { 384, 256 },
        { 447, 319 },
        // numbers no descriptor carries
        { 12, 0 },
        { 99, 0 },
        { 168, 0 },
        { 171, 0 },
        { 172, 0 },
        { 448, 0 },
        { 1023, 0 },
        { 1024, 0 },
    };
    for (const auto& [nrpn, byte] : cases) {
        // Structured bindings read each pair as NRPN and expected byte; the streamed NRPN names
        // the failing case.
        EXPECT_EQ(PAMP[nrpn], byte) << "NRPN " << nrpn;
    }
}

TEST_F(ParameterTable, VisibleSoundParametersCarryEachProgramNumberOnce)
{
    // Inclusive first..last ranges of program numbers that the visible sound bytes must carry,
    // expanded into one list below.
    const std::vector<std::pair<std::int64_t, std::int64_t>> ranges = {
        { 0, 11 },
        { 27, 33 },
        { 45, 52 },
        { 62, 62 },
        { 66, 71 },
        { 77, 82 },
        { 88, 91 },
        { 93, 98 },
        { 109, 115 },
        { 119, 124 },
        { 127, 130 },
        { 135, 135 },
        { 143, 149 },
        { 158, 158 },
        { 160, 163 },
        { 167, 167 },
        { 170, 170 },
        { 180, 186 },
    };
    std::vector<std::int64_t> expected;
    for (const auto& [first, last] : ranges) {
        for (std::int64_t n = first; n <= last; ++n) {
            expected.push_back(n);
        }
    }
    // Counts per range are 12+7+8+1+6+6+4+6+7+6+4+1+7+1+4+1+1+7 = 89, the number of visible bytes
    // among 0..106.
    ASSERT_EQ(expected.size(), 89u);

    // Only visible bytes 0..106 are collected, so hidden rows, whose NRPN is 0, do not add a
    // duplicate 0.
    std::vector<std::int64_t> carried;
    for (std::size_t k = 0; k <= 106; ++k) {
        if (ParV[k]->Visible) {
            carried.push_back(ParV[k]->NRPN);
        }
    }
    EXPECT_EQ(carried.size(), 89u);
    std::sort(carried.begin(), carried.end());
    EXPECT_EQ(carried, expected); // sorted and equal: each number exactly once
}

// For each listed group, the bytes in 0..511 whose Group equals it must match the list exactly and
// in byte order. Groups 5 and 18 have no members. Groups 22 and 100 are not listed, so the step
// and name-character bytes are not checked here.
TEST_F(ParameterTable, GroupMembersMatchTheGroupTable)
{
    const std::map<std::int64_t, std::vector<std::int64_t>> members = {
        { 1, { 0, 3, 5, 11, 18 } },
        { 2, { 1, 2, 4, 6, 12, 13 } },
        { 3, { 31, 36, 38, 40, 42, 43 } },
        { 4, { 7, 8, 9, 10 } },
        { 5, {} },
        { 6, { 44, 46, 48, 50, 52, 54, 56 } },
        { 7, { 59, 61, 62, 63, 64, 65, 66, 67, 68, 69 } },
        { 8, { 70, 71, 72, 73, 74, 75, 76 } },
        { 9, { 77, 78, 79, 80, 81, 82, 83 } },
        { 10, { 23, 24, 25, 26, 30 } },
        { 11, { 19, 20, 21, 22, 29 } },
        { 12, { 35, 37, 39, 41 } },
        { 13, { 45, 49, 51, 53 } },
        { 14, { 14, 15, 16 } },
        { 15, { 17, 27, 86 } },
        { 16, { 97, 98, 99, 100, 101, 102, 103 } },
        { 17, { 87, 92 } },
        { 18, {} },
        { 19, { 89, 90, 91 } },
        { 99, { 95 } },
    };
    for (const auto& [group, expected] : members) {
        std::vector<std::int64_t> found;
        // Scanning ascending bytes builds each found list in byte order, which is the order the
        // expected lists are written in.
        for (std::size_t k = 0; k < 512; ++k) {
            if (ParV[k]->Group == group) {
                found.push_back(static_cast<std::int64_t>(k));
            }
        }
        EXPECT_EQ(found, expected) << "group " << group;
    }
}

// InitializeMe is ignored entirely when the width or height is zero or less. A fresh descriptor
// stays default, and one already defined keeps every field, xValue and xCaption included.
TEST(ParameterDescriptorInit, EmptyBoxChangesNothingAtAll)
{
    ParameterDescriptor defined;
    // The arguments are byte, group, caption, left, top, width, height, min, max, kind, code and
    // NRPN, matching byte 19's golden row.
    defined.InitializeMe(19, 11, "CUTOFF", 28, 34, 54, 56, 0, 164, ControlKind::Knob, 0, 45);
    defined.xValue = 77;
    defined.xCaption = "77";

    // The cases are zero width, zero height and negative width; each must leave the descriptor
    // untouched.
    for (const auto& [width, height] : std::vector<std::pair<int, int>> { { 0, 56 }, { 54, 0 }, { -1, 10 } }) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        ParameterDescriptor blank;
        blank.InitializeMe(5, 3, "X", 1, 2, width, height, 0, 9, ControlKind::Knob, 0, 7);
        EXPECT_EQ(blank, ParameterDescriptor());

        // A copy of the defined descriptor, so a second InitializeMe with an empty box can be
        // compared against the original.
        ParameterDescriptor again = defined;
        again.InitializeMe(5, 3, "X", 1, 2, width, height, 0, 9, ControlKind::Knob, 0, 7);
        EXPECT_EQ(again, defined);
    }
}

// Reserved sets index and caption, hides the byte, and clears group, max and xValue. It keeps
// kind, code, NRPN, left and top from the earlier definition, and the top stays the stored 18 (34
// - 16). Because ControlKind::Knob was passed and CntType reads 3, Knob is kind 3.
TEST(ParameterDescriptorInit, ReservedKeepsKindNumberAndBox)
{
    ParameterDescriptor d;
    d.InitializeMe(50, 6, "PARAM 1", 230, 34, 54, 70, 0, 255, ControlKind::Knob, 420, 121);
    d.xValue = 9;
    d.Reserved(60, 0, "---FREQ EXT SYN_1", 0, 0);
    EXPECT_EQ(d.xIndex, 60);
    EXPECT_EQ(d.Caption, "---FREQ EXT SYN_1");
    EXPECT_FALSE(d.Visible);
    EXPECT_EQ(d.Group, 0);
    EXPECT_EQ(d.Max, 0);
    EXPECT_EQ(d.xValue, 0);
    EXPECT_EQ(d.CntType, 3);
    EXPECT_EQ(d.Param, 420);
    EXPECT_EQ(d.NRPN, 121);
    EXPECT_EQ(d.Left, 230);
    EXPECT_EQ(d.Top, 18);
}

namespace {

// Stands in for the drawn control: counts the definitions it was prepared for.
class CountingControl : public ParameterDescriptor {
public:
    // The count is static and never reset, so it means something only in the one test that loads
    // with this class as the factory's product.
    static inline int prepared = 0;

protected:
    // Start-up calls prepareControl once for each descriptor that gets a drawn control.
    void prepareControl() override { ++prepared; }
};

} // namespace

// The factory makes all 1024 elements, and the dynamic_cast on each proves that none was created
// another way. 89 + 192 = 281 preparations: the visible bytes 0..106 and the step bytes 128..319.
// Hidden name characters and unused bytes get none.
TEST(ParameterTableStartUp, FactoryMakesEveryElementAndSeesEachDefinition)
{
    Vozavor_DI1_Module::descriptorFactory = [] { return std::make_unique<CountingControl>(); };
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    ASSERT_EQ(ParV.size(), 1024u);
    for (const auto& descriptor : ParV) {
        ASSERT_NE(dynamic_cast<CountingControl*>(descriptor.get()), nullptr);
    }
    // 89 visible sound parameters and 192 step bytes have a control.
    EXPECT_EQ(CountingControl::prepared, 89 + 192);
}

// A factory that returns an empty pointer makes start-up throw MissingObjectError instead of
// storing a null element.
TEST(ParameterTableStartUp, FactoryThatMakesNothingIsAnError)
{
    Vozavor_DI1_Module::descriptorFactory = [] { return std::unique_ptr<ParameterDescriptor>(); };
    EXPECT_THROW(Vozavor_DI1_Module::Load_DOZ_Parameters(), MissingObjectError);
}

// The hook runs exactly once, after all 1024 descriptors exist, step and unused bytes included. It
// runs before the group rectangles and the PAMP map are filled. Afterwards GrpWIDTH[17] is 240 and
// PAMP[45] is 19, the values the other tests expect.
TEST(ParameterTableStartUp, GlobalParametersAreBuiltBetweenStepsAndRectangles)
{
    int calls = 0;
    Vozavor_DI1_Module::globalParameterConstructor = [&calls] {
        ++calls;
        EXPECT_EQ(ParV.at(319)->NRPN, 447); // sequencer steps defined
        EXPECT_EQ(ParV.at(1023)->Caption, "---SEQ_UNUSED_1");
        EXPECT_EQ(Vozavor_DI1_Module::GrpWIDTH[17], 0); // rectangles not yet set
        EXPECT_EQ(Vozavor_DI1_Module::PAMP[45], 0); // map not yet built
    };
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Vozavor_DI1_Module::GrpWIDTH[17], 240);
    EXPECT_EQ(Vozavor_DI1_Module::PAMP[45], 19);
}
