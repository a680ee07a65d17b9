/*
 * Pins the parameter list that every new GeneratParClass is built with, and the starting state of
 * its other members. kGolden restates each row's image byte, caption and section number on its own
 * terms. The first test compares it row by row with GenPar_Inx, GenPar_Desc and GenPar_Group.
 * Further tests check that listed bytes are unique and lie within 0..126, that certain bytes and
 * sections are absent, and that the GF_FILTER, GF_BUTSET, GF_PADSET and GF_MOMDAD blocks belong to
 * each engine rather than being shared.
 */
#include "generators/engine/GeneratParClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// One expected list entry: its row index, the image byte it edits, its caption and its section
// number. Row order does not follow byte order; row 7, for example, edits byte 11.
struct GoldenRow {
    std::int64_t row;
    std::int64_t byte;
    const char* caption;
    std::int64_t section;
};

// Every row as the generator pages list it, written out on its own.
const GoldenRow kGolden[] = {
    { 0, 0, "Osc 1 Frequency", 1 },
    { 1, 1, "Osc 2 Frequency", 2 },
    { 2, 2, "Osc 2 Fine", 2 },
    { 3, 3, "Osc 1 Shape", 1 },
    { 4, 4, "Osc 2 Shape", 2 },
    { 5, 5, "Osc 1 Pulse Width", 1 },
    { 6, 6, "Osc 2 Pulse Width", 2 },
    { 7, 11, "Osc Sync", 1 },
    { 8, 12, "Keyboard", 1 },
    { 9, 13, "Osc 2 Low Frequency", 2 },
    { 10, 18, "Slop Amount", 1 },
    { 11, 7, "Osc 1 Level", 4 },
    { 12, 8, "Osc 2 Level", 4 },
    { 13, 9, "Osc 1 Sub", 4 },
    { 14, 10, "Noise", 4 },
    { 15, 31, "Env VCA  amount", 3 },
    { 16, 36, "Env VCA Attack", 3 },
    { 17, 38, "Env VCA Decay", 3 },
    { 18, 40, "Env VCA Sustain", 3 },
    { 19, 42, "Env VCA Release", 3 },
    { 20, 43, "Env VCA Velocity On/Off", 3 },
    { 21, 35, "Env Filter Attack", 12 },
    { 22, 37, "Env Filter Decay", 12 },
    { 23, 39, "Env Filter Sustain", 12 },
    { 24, 41, "Env Filter Release", 12 },
    { 25, 23, "High Pass Cutoff", 10 },
    { 26, 24, "High Pass  Resonance", 10 },
    { 27, 25, "High Pass  Keyboard", 10 },
    { 28, 26, "High Pass  Velocity", 10 },
    { 29, 30, "High Pass Env Amount", 10 },
    { 30, 19, "Low Pass Cutoff", 11 },
    { 31, 20, "Low Pass  Resonance", 11 },
    { 32, 21, "Low Pass  Keyboard", 11 },
    { 33, 22, "Low Pass  Velocity", 11 },
    { 34, 29, "Low Pass Env  Amount", 11 },
    { 35, 44, "FX 1 Type", 6 },
    { 36, 45, "FX 2 Type", 13 },
    { 37, 46, "FX On/Off", 6 },
    { 38, 48, "FX 1 Mix", 6 },
    { 39, 49, "FX 2 Mix", 13 },
    { 40, 50, "FX 1 PARAM 1", 6 },
    { 41, 51, "FX 2 PARAM 1", 13 },
    { 42, 52, "FX 1 PARAM 2", 6 },
    { 43, 53, "FX 2 PARAM 2", 13 },
    { 44, 54, "FX Sync", 6 },
    { 45, 56, "FX Sync Time", 6 },
    { 46, 14, "Glide Rate", 14 },
    { 47, 15, "Glide Mode", 14 },
    { 48, 16, "Glide On/Off", 14 },
    { 49, 59, "LFO Frequency", 7 },
    { 50, 61, "LFO Sync", 7 },
    { 51, 62, "LFO Shape", 7 },
    { 52, 63, "LFO Initial Amount", 7 },
    { 53, 64, "LFO Frequency 1", 7 },
    { 54, 65, "LFO Frequency 2", 7 },
    { 55, 66, "LFO PW 1+2 On/Off", 7 },
    { 56, 67, "LFO Low Pass On/Off", 7 },
    { 57, 68, "LFO High Pass  On/Off", 7 },
    { 58, 69, "LFO Amp On/Off", 7 },
    { 59, 70, "Press Amount", 8 },
    { 60, 71, "Press Freq 1 On/Off", 8 },
    { 61, 72, "Press Freq 2 On/Off", 8 },
    { 62, 73, "Press LP On/Off", 8 },
    { 63, 74, "Press HP On/Off", 8 },
    { 64, 75, "Press VCA On/Off", 8 },
    { 65, 76, "Press LFO Amount", 8 },
    { 66, 77, "Poly Filter Env", 9 },
    { 67, 78, "Poly Mod OSC 2 Amount", 9 },
    { 68, 79, "Poly Mod Freq 1", 9 },
    { 69, 80, "Poly Mod Shape 1", 9 },
    { 70, 81, "Poly Mod PW 1", 9 },
    { 71, 82, "Poly Mod Low Pass", 9 },
    { 72, 83, "Poly Mod High Pass", 9 },
    { 73, 17, "PB Wheel Range", 15 },
    { 74, 27, "Program Volume", 15 },
    { 75, 86, "Key Mode", 15 },
    { 76, 87, "BPM", 17 },
    { 77, 92, "Time Signature", 17 },
    { 78, 89, "Arp Mode", 19 },
    { 79, 90, "Arp Range", 19 },
    { 80, 91, "Arp On/Off", 19 },
    { 81, 97, "SLIDER OSC 1 Freq.", 16 },
    { 82, 98, "SLIDER OSC 2 Freq.", 16 },
    { 83, 99, "SLIDER LFO Amount", 16 },
    { 84, 100, "SLIDER FX 1 MIX", 16 },
    { 85, 101, "SLIDER FX 2 MIX", 16 },
    { 86, 102, "SLIDER LPF Amount", 16 },
    { 87, 103, "SLIDER HPF Amount", 16 },
    { 88, 107, "Name Char 1", 100 },
    { 89, 108, "Name Char 2", 100 },
    { 90, 109, "Name Char 3", 100 },
    { 91, 110, "Name Char 4", 100 },
    { 92, 111, "Name Char 5", 100 },
    { 93, 112, "Name Char 6", 100 },
    { 94, 113, "Name Char 7", 100 },
    { 95, 114, "Name Char 8", 100 },
    { 96, 115, "Name Char 9", 100 },
    { 97, 116, "Name Char 10", 100 },
    { 98, 117, "Name Char 11", 100 },
    { 99, 118, "Name Char 12", 100 },
    { 100, 119, "Name Char 13", 100 },
    { 101, 120, "Name Char 14", 100 },
    { 102, 121, "Name Char 15", 100 },
    { 103, 122, "Name Char 16", 100 },
    { 104, 123, "Name Char 17", 100 },
    { 105, 124, "Name Char 18", 100 },
    { 106, 125, "Name Char 19", 100 },
    { 107, 126, "Name Char 20", 100 },
};

TEST(GeneratorList, NewEngineHoldsTheWholeListAndEmptyBlocks)
{
    const GeneratParClass engine;
    // All three per-row arrays must be exactly as long as the table, 108 entries, before they are
    // indexed by row.
    ASSERT_EQ(engine.GenPar_Inx.size(), std::size(kGolden));
    ASSERT_EQ(engine.GenPar_Desc.size(), std::size(kGolden));
    ASSERT_EQ(engine.GenPar_Group.size(), std::size(kGolden));
    for (const GoldenRow& golden : kGolden) {
        const auto j = static_cast<std::size_t>(golden.row);
        EXPECT_EQ(engine.GenPar_Inx[j], golden.byte) << "row " << golden.row;
        EXPECT_EQ(engine.GenPar_Desc[j], golden.caption) << "row " << golden.row;
        EXPECT_EQ(engine.GenPar_Group[j], golden.section) << "row " << golden.row;
    }
    // GenPar_Count is the last row index, 107, not the row count of 108. This is why loops over
    // rows run while j <= GenPar_Count.
    EXPECT_EQ(engine.GenPar_Count, 107);
    // GenUsablePar_Count is pinned at 80 as a bare value.
    EXPECT_EQ(engine.GenUsablePar_Count, 80);
    // The filter and button blocks have 1000 entries, far more than the 108 rows. The pad and
    // parents blocks have 100.
    EXPECT_EQ(engine.GF_FILTER.size(), 1000u);
    EXPECT_EQ(engine.GF_BUTSET.size(), 1000u);
    EXPECT_EQ(engine.GF_PADSET.size(), 100u);
    EXPECT_EQ(engine.GF_MOMDAD.size(), 100u);
    const auto zero = [](std::uint8_t b) { return b == 0; };
    // A new engine starts with every row included (filter 0), every block zeroed, no preferences
    // loaded and no morph parents.
    EXPECT_TRUE(std::all_of(engine.GF_FILTER.begin(), engine.GF_FILTER.end(), zero));
    EXPECT_TRUE(std::all_of(engine.GF_BUTSET.begin(), engine.GF_BUTSET.end(), zero));
    EXPECT_TRUE(std::all_of(engine.GF_PADSET.begin(), engine.GF_PADSET.end(), zero));
    EXPECT_TRUE(std::all_of(engine.GF_MOMDAD.begin(), engine.GF_MOMDAD.end(), zero));
    EXPECT_FALSE(engine.Pref_Loaded);
    EXPECT_EQ(engine.MOM_P12, nullptr);
    EXPECT_EQ(engine.DAD_P12, nullptr);
}

TEST(GeneratorList, BytesAreDistinctAndLeaveLengthAndCategoryAlone)
{
    const GeneratParClass engine;
    // Collecting the bytes in a set drops duplicates, so equal sizes mean no two rows edit the
    // same byte.
    const std::set<std::int64_t> bytes(engine.GenPar_Inx.begin(), engine.GenPar_Inx.end());
    EXPECT_EQ(bytes.size(), engine.GenPar_Inx.size());
    // No row edits byte 95 or byte 106, and the bounds keep every row inside the first 127 bytes.
    EXPECT_EQ(bytes.count(95), 0u);
    EXPECT_EQ(bytes.count(106), 0u);
    EXPECT_LE(*bytes.rbegin(), 126);
    EXPECT_GE(*bytes.begin(), 0);
    // Sections 5 and 18 fall inside the numbering yet hold no row.
    for (std::int64_t empty : { 5, 18 })
        EXPECT_EQ(std::count(engine.GenPar_Group.begin(), engine.GenPar_Group.end(), empty), 0) << empty;
}

TEST(GeneratorList, EnginesShareNothing)
{
    GeneratParClass first;
    const GeneratParClass second;
    // Changing one engine's blocks leaves a second engine's zeros intact, while the fixed list
    // stays identical in both.
    first.set_ParFilter(40, true);
    first.set_ButFilter(12, true);
    first.GF_PADSET[3] = 9;
    // Marker 1 lets set_MOMDAD_fun write function 4 on the first engine; the second engine still
    // reads 0.
    first.set_MOMDAD_fun(1, 4);
    EXPECT_EQ(first.GF_FILTER[40], 1);
    EXPECT_EQ(second.GF_FILTER[40], 0);
    EXPECT_EQ(second.GF_BUTSET[12], 0);
    EXPECT_EQ(second.GF_PADSET[3], 0);
    EXPECT_EQ(second.get_MOMDAD_fun(), 0);
    EXPECT_EQ(first.GenPar_Desc, second.GenPar_Desc);

    // Passing false clears the row back to included.
    first.set_ParFilter(40, false);
    EXPECT_EQ(first.GF_FILTER[40], 0);
}

} // namespace
