#include "model/ParameterGroups.h"

namespace Vozavor_DI1_Module {

void fillGroupNames()
{
    GrpName = {};
    GrpName[1] = "OSCILLATOR 1";
    GrpName[2] = "OSCILLATOR 2";
    GrpName[3] = "AMPLIFIER ENVELOPE";
    GrpName[4] = "MIXER";
    GrpName[5] = "DISTORT";
    GrpName[6] = "EFFECT 1";
    GrpName[7] = "LOW FREQUENCY OSCILLATORS";
    GrpName[8] = "AFTERTOUCH";
    GrpName[9] = "MODULATION";
    GrpName[10] = "HIGH PASS FILTER";
    GrpName[11] = "LOW PASS FILTER";
    GrpName[12] = "FILTER ENVELOPE";
    GrpName[13] = "EFFECT 2";
    GrpName[14] = "GLIDE";
    GrpName[15] = "MISCELLANEOUS";
    GrpName[16] = "SLIDER";
    GrpName[17] = "CLOCK";
    GrpName[18] = "SEQUENCER";
    GrpName[19] = "ARPEGGIATOR";
}

} // namespace Vozavor_DI1_Module

namespace DI1_Module {

namespace {

constexpr std::int64_t kRowHeight = 100;

void place(std::size_t group, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    using namespace Vozavor_DI1_Module;
    GrpLEFT[group] = left;
    GrpTOP[group] = top;
    GrpWIDTH[group] = width;
    GrpHEIGHT[group] = height;
}

std::int64_t rightOf(std::size_t group)
{
    return Vozavor_DI1_Module::GrpLEFT[group] + Vozavor_DI1_Module::GrpWIDTH[group];
}

} // namespace

void Set_Group_LTWH()
{
    using namespace Vozavor_DI1_Module;

    // Top frame: clock, arpeggiator, sequencer, miscellaneous.
    place(17, 280, 0, 240, kRowHeight);
    place(19, rightOf(17), 0, 230, kRowHeight);
    place(18, rightOf(19), 0, 116, kRowHeight);
    place(15, rightOf(18), 0, 260, kRowHeight);

    // Voice page, row by row. Some groups start at the left group's width
    // rather than its right edge; with those at left 0 it is the same place.
    place(1, 0, 0, 480, kRowHeight);
    place(2, 0, 100, 480, kRowHeight);
    place(4, GrpWIDTH[1], 0, 201, 2 * kRowHeight);
    place(10, rightOf(4), 0, 432, kRowHeight);
    place(11, GrpLEFT[10], 100, 432, kRowHeight);

    place(12, 0, 200, 680, kRowHeight);
    place(9, GrpWIDTH[12], 200, 432, kRowHeight);

    place(3, 0, 300, 680, kRowHeight);
    place(8, GrpWIDTH[3], 300, 432, kRowHeight);

    place(6, 0, 400, 349, kRowHeight);
    place(13, GrpWIDTH[6], 400, 277, kRowHeight);
    place(16, rightOf(13), 400, 486, kRowHeight);

    place(7, 0, 500, 616, kRowHeight);
    place(14, GrpWIDTH[7], 500, 496, kRowHeight);

    // The distortion group has no member; it lies outside the page.
    GrpLEFT[5] = -2000;

    // Sequence length, on the sequencer page.
    place(99, 0, 2, 40, 22);
}

} // namespace DI1_Module
