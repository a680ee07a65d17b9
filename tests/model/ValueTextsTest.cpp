/*
 * Checks the texts the panel shows for parameter values. SndValDes maps a display code and a raw
 * value to a string through lookup lists, offsets or plain numbers, and an empty string means no
 * text. One table-driven test walks every known code at its ends and one value past them, plus
 * unknown codes and extreme 64-bit values. Separate tests cover note names, the short effect names
 * and code 10, whose text depends on the sync switch ParV[61] in the loaded parameter table.
 * Without that table, code 10 throws MissingObjectError while the other codes still answer.
 */
#include "model/ValueTexts.h"
#include "model/MissingObjectError.h"
#include "model/NoteNames.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using Vozavor_DI1_Module::SndValDes;

namespace {

// A single expectation: the text SndValDes should give for this code and value.
struct TextCase {
    std::int64_t code;
    std::int64_t value;
    const char* text;
};

// The int64 extremes push the offset codes past the integer range, where they must give an empty
// string rather than a wrapped number.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Every code: its first value, its last value and the first value past its
// table (or, for numbers, the ends of the byte range), with the odd spellings
// and blanks of the instrument's panel.
const std::vector<TextCase> kTextCases = {
    { 0, 0, "0" },
    { 0, 255, "255" },
    { 0, -1, "-1" },
    { 1, 0, "" },
    { 1, 5, "" },
    { 2, 0, "Up" },
    { 2, 2, "Up + Down" },
    { 2, 4, "Assign" },
    { 2, 5, "" },
    { 2, -1, "" },
    { 3, 0, "1 Octave" },
    { 3, 1, "2 Octaves" },
    { 3, 2, "3 Octaves" },
    { 3, 3, "" },
    { 4, 0, "0" },
    { 4, 3, "3" },
    { 4, 4, "" },
    { 5, 0, "Half Note" },
    { 5, 2, "1/8 D" },
    { 5, 9, "1/32" },
    { 5, 10, "" },
    { 6, 0, "0 bpm" },
    { 6, 30, "30 bpm" },
    { 6, 120, "120 bpm" },
    { 6, 250, "250 bpm" },
    { 7, 0, "Off" },
    { 7, 143, "Sequencer Note" },
    { 7, 144, "" },
    { 8, 0, "64th" },
    { 8, 2, "32nd." },
    { 8, 8, "Dotted 1/4." },
    { 8, 10, "1/2." },
    { 8, 11, "Whole" },
    { 8, 12, "" },
    { 9, 0, "FixRate" },
    { 9, 3, "FixTime A" },
    { 9, 4, "" },
    { 11, 0, "Triangle" },
    { 11, 1, "Rev. Saw" },
    { 11, 4, "Random" },
    { 11, 5, "" },
    { 12, 0, "OFF" },
    { 12, 1, "ON" },
    { 12, 2, "" },
    { 13, 0, "C0" },
    { 13, 25, "C#2" },
    { 13, 60, "C5" },
    { 13, 71, "B5" },
    { 13, 101, "F8" },
    { 13, 127, "G10" },
    { 13, -1, "" },
    { 14, 0, "Off" },
    { 14, 15, "Ohhhh" },
    { 14, 16, "Buzzzz" },
    { 14, 26, "Super Shrll" },
    { 14, 27, "Super Ohhh" },
    { 14, 28, "SuperBuzzz" },
    { 14, 29, "SuperMeh" },
    { 14, 32, "Violet Noise" },
    { 14, 33, "" },
    { 15, 0, "Tines" },
    { 15, 11, "Meh" },
    { 15, 12, "" },
    { 16, 0, "OFF" },
    { 16, 1, "1 Semitones" },
    { 16, 5, "5 Semitones" },
    { 16, 11, "11 Semitones" },
    { 16, 12, "1 Octave" },
    { 16, 13, "" },
    { 16, -1, "" },
    { 17, 0, "Off" },
    { 17, 51, "Seq Track 16" },
    { 17, 52, "" },
    { 18, 0, "" },
    { 18, 1, "" },
    { 19, 0, "Low Note" },
    { 19, 3, "Paraphonic" },
    { 19, 4, "" },
    { 20, 0, "1 Voice" },
    { 20, 1, "2 Voices" },
    { 20, 5, "6 Voices" },
    { 20, 6, "Chord" },
    { 20, 7, "" },
    { 20, -1, "" },
    { 21, 0, "-127" },
    { 21, 100, "-27" },
    { 21, 127, "0" },
    { 21, 254, "127" },
    { 22, 0, "-50" },
    { 22, 255, "205" },
    { 23, 0, "-64" },
    { 23, 64, "0" },
    { 23, 127, "63" },
    { 24, 0, "Keyboard" },
    { 24, 5, "CV 4" },
    { 24, 6, "" },
    { 25, 0, "S: 127 P: 0" },
    { 25, 100, "S: 27 P: 100" },
    { 25, 127, "S: 0 P: 127" },
    { 26, 0, "Flt 1" },
    { 26, 1, "Filt 2" },
    { 26, 2, " F1 + F2" },
    { 26, 3, "Osc Split" },
    { 26, 4, "" },
    { 27, 0, "Long" },
    { 27, 1, "Short" },
    { 27, 2, "" },
    { 28, 0, "Normal" },
    { 28, 2, "Play Once" },
    { 28, 3, "" },
    { 29, 0, "Sequencer" },
    { 29, 6, "CV 4" },
    { 29, 7, "" },
    { 30, 0, "Forward" },
    { 30, 1, "Reverse" },
    { 30, 2, "" },
    { 31, 0, "1" },
    { 31, 63, "64" },
    { 31, 101, "102" },
    { 32, 0, "Low" },
    { 32, 3, "Low Retrig" },
    { 32, 5, "Last Retrig" },
    { 32, 6, "" },
    { 40, 0, "OFF" },
    { 40, 3, "RING MOD" },
    { 40, 4, "" },
    { 41, 0, "OFF" },
    { 41, 4, "PHASER M" },
    { 41, 5, "" },
    { 55, 0, "TRI" },
    { 55, 1, "-126" },
    { 55, 126, "-1" },
    { 55, 127, "SAW" },
    { 55, 128, "1" },
    { 55, 200, "73" },
    { 55, 253, "126" },
    { 55, 254, "PULSE" },
    { 55, 255, "128" },
    { 420, 0, "0" },
    { 420, 200, "200" },
    { 421, 127, "127" },
    { 422, 255, "255" },
    { 423, 64, "64" },
    { 4201, 0, "64th" },
    { 4201, 2, "1/32D" },
    { 4201, 6, "8thD" },
    { 4201, 11, "Whole" },
    { 4201, 12, "" },
    // Codes no rule is known for.
    { 33, 0, "" },
    { 34, 99, "" },
    { 99, 0, "" },
    { 100, 0, "" },
    { 424, 1, "" },
    { 4200, 0, "" },
    { -1, 0, "" },
    // Values far outside every byte: numbers stay numbers, offsets that leave
    // the integer range have no text.
    { 0, kMin, "-9223372036854775808" },
    { 21, kMin, "" },
    { 25, kMin, "" },
    { 31, kMax, "" },
    { 55, kMin, "" },
    { 13, kMax, "G768614336404564650" },
};

// Traced offset codes from the table: code 21 shows value-127 (100 gives -27), 22 shows value-50,
// 23 shows value-64 and 31 shows value+1. Code 25 splits the value as S: 127-v P: v. Code 55 names
// 0, 127 and 254 and shows every other value as value-127 (200 gives 73, 255 gives 128).
TEST(ValueTexts, EveryCodeAtItsFirstLastAndFirstValuePastItsTable)
{
    for (const TextCase& c : kTextCases) {
        // All rows share one EXPECT, so the streamed code and value identify the failing row.
        EXPECT_EQ(SndValDes(c.code, c.value), c.text) << "code " << c.code << ", value " << c.value;
    }
}

// Octave is value/12 and pitch is value%12, counted from C0 with no offset. 127 is 10*12+7, which
// gives G10. The kMax case in the table is 768614336404564650*12+7, which also gives G.
TEST(ValueTexts, NoteNamesCountOctavesFromC0)
{
    EXPECT_EQ(CaptionModule::KeyListCol(0), "C0");
    EXPECT_EQ(CaptionModule::KeyListCol(11), "B0");
    EXPECT_EQ(CaptionModule::KeyListCol(12), "C1");
    EXPECT_EQ(CaptionModule::KeyListCol(60), "C5");
    EXPECT_EQ(CaptionModule::KeyListCol(127), "G10");
    EXPECT_EQ(CaptionModule::KeyListCol(59), "B4");
    EXPECT_EQ(CaptionModule::KeyListCol(61), "C#5");
    EXPECT_EQ(CaptionModule::KeyListCol(23), "B1");
    EXPECT_EQ(CaptionModule::KeyListCol(118), "A#9");
    // Negative notes: a whole number of octaves below C0 has a name, the
    // notes between have none.
    EXPECT_EQ(CaptionModule::KeyListCol(-12), "C-1");
    EXPECT_EQ(CaptionModule::KeyListCol(-24), "C-2");
    EXPECT_EQ(CaptionModule::KeyListCol(-1), "");
    EXPECT_EQ(CaptionModule::KeyListCol(-7), "");
}

TEST(ValueTexts, EffectAbbreviationsFollowEachEffectsOwnNumbering)
{
    // Each effect has its own list length: four short names for FX1 and five for FX2. The first
    // value past each list and -1 both give an empty string.
    const std::vector<const char*> fx1 = { "OFF", "bbd", "DIS", "rin" };
    const std::vector<const char*> fx2 = { "OFF", "CHO", "PH1", "PH2", "PH3" };
    for (std::size_t v = 0; v < fx1.size(); ++v) {
        EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX1(static_cast<std::int64_t>(v)), fx1[v]);
    }
    for (std::size_t v = 0; v < fx2.size(); ++v) {
        EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX2(static_cast<std::int64_t>(v)), fx2[v]);
    }
    EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX1(4), "");
    EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX2(5), "");
    EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX1(-1), "");
    EXPECT_EQ(Vozavor_DI1_Module::ValDes_small_FX2(-1), "");
}

class LfoFrequencyText : public ::testing::Test {
protected:
    // The parameter table is loaded before each test so that ParV[61] exists, even after a test
    // that cleared the table.
    void SetUp() override { Vozavor_DI1_Module::Load_DOZ_Parameters(); }
    // The switch is written straight into the table entry, which is the value SndValDes reads for
    // code 10.
    static void setSync(std::int64_t on) { Vozavor_DI1_Module::ParV[61]->xValue = on; }
};

TEST_F(LfoFrequencyText, WithSyncOnEachBandReadsItsDivisionFromItsFirstToItsLastValue)
{
    setSync(1);
    struct Band {
        std::int64_t first;
        std::int64_t last;
        const char* text;
    };
    // Most bands span 14 values. 70..84 spans 15, 85..97 spans 13, and the last band, 238..255,
    // runs to the top of the byte. Some texts keep the panel's spacing, such as the trailing space
    // in "3 Qrtr " and the double space in "8  Dot".
    const std::vector<Band> bands = {
        { 0, 13, "32 Qrtr" },
        { 14, 27, "16 Qrtr" },
        { 28, 41, "8 Qrtr" },
        { 42, 55, "6 Qrtr" },
        { 56, 69, "4 Qrtr" },
        { 70, 84, "3 Qrtr " },
        { 85, 97, "1/2 Note" },
        { 98, 111, "1 Dot" },
        { 112, 125, "1" },
        { 126, 139, "1 Trip" },
        { 140, 153, "8  Dot" },
        { 154, 167, "8th" },
        { 168, 181, "8th Trip" },
        { 182, 195, "16th Dot" },
        { 196, 209, "16th" },
        { 210, 223, "16th Trip" },
        { 224, 237, "32nd" },
        { 238, 255, "32nd Trip" },
    };
    // Both ends of every band are checked, so a boundary shifted by one value fails at one of
    // them.
    for (const Band& band : bands) {
        EXPECT_EQ(SndValDes(10, band.first), band.text) << band.first;
        EXPECT_EQ(SndValDes(10, band.last), band.text) << band.last;
    }
}

TEST_F(LfoFrequencyText, FollowsTheSyncSwitchAsShownNotTheProgram)
{
    // With sync off, the raw value is printed as a plain number.
    setSync(0);
    EXPECT_EQ(SndValDes(10, 200), "200");
    EXPECT_EQ(SndValDes(10, 84), "84");
    EXPECT_EQ(SndValDes(10, 0), "0");
    setSync(1);
    EXPECT_EQ(SndValDes(10, 0), "32 Qrtr");
    // 69 and 70, and 97 and 98, sit on either side of a band edge.
    EXPECT_EQ(SndValDes(10, 69), "4 Qrtr");
    EXPECT_EQ(SndValDes(10, 70), "3 Qrtr ");
    EXPECT_EQ(SndValDes(10, 97), "1/2 Note");
    EXPECT_EQ(SndValDes(10, 98), "1 Dot");
    EXPECT_EQ(SndValDes(10, 154), "8th");
    EXPECT_EQ(SndValDes(10, 223), "16th Trip");
}

TEST(LfoFrequencyTextWithoutTable, NeedsTheParameterTable)
{
    // Emptying the table leaves code 10 without a sync switch to read. The tests that need the
    // table load it in their own setup.
    Vozavor_DI1_Module::ParV.clear();
    EXPECT_THROW(SndValDes(10, 5), MissingObjectError);
    // Every other code is served without it.
    EXPECT_EQ(SndValDes(12, 1), "ON");
}

} // namespace
