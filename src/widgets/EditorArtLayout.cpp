#include "widgets/EditorArtLayout.h"

namespace EditorArtLayout {

namespace {

// A control's box is given with the caption line above it, as in the
// parameter definitions; the control itself stands 16 pixels higher.
constexpr int kCaptionLine = 16;

struct Row {
    int byte;
    const char* caption;
    int group;
    int kind;
    int left;
    int top;
    int width;
    int height;
};

// The visible parameters of program bytes 0..103 with their boxes as defined.
constexpr Row kRows[] = {
    { 0, "FREQUENCY", 1, 3, 24, 34, 54, 56 },
    { 1, "FREQUENCY", 2, 3, 24, 34, 54, 56 },
    { 2, "FINE", 2, 3, 102, 34, 54, 56 },
    { 3, "SHAPE", 1, 3, 180, 34, 54, 56 },
    { 4, "SHAPE", 2, 3, 180, 34, 54, 56 },
    { 5, "PULSE WIDTH", 1, 3, 260, 34, 54, 56 },
    { 6, "PULSE WIDTH", 2, 3, 260, 34, 54, 56 },
    { 7, "OSC 1", 4, 3, 33, 34, 54, 56 },
    { 8, "OSC 2", 4, 3, 120, 34, 54, 56 },
    { 9, "SUB LEVEL", 4, 3, 33, 134, 54, 56 },
    { 10, "NOISE", 4, 3, 120, 134, 54, 56 },
    { 11, "SYNC", 1, 101, 90, 52, 78, 26 },
    { 12, "KEYBOARD", 2, 101, 390, 52, 76, 26 },
    { 13, "LOW FREQ", 2, 101, 320, 52, 76, 26 },
    { 14, "RATE", 14, 3, 26, 34, 54, 56 },
    { 15, "MODE", 14, 307, 148, 36, 74, 74 },
    { 16, "ON/OFF", 14, 101, 82, 52, 65, 26 },
    { 17, "P. B. RANGE", 15, 3, 118, 34, 54, 56 },
    { 18, "AMOUNT", 1, 3, 404, 34, 54, 56 },
    { 19, "CUTOFF", 11, 3, 28, 34, 54, 56 },
    { 20, "RESONANCE", 11, 3, 104, 34, 54, 56 },
    { 21, "KEYBOARD", 11, 102, 326, 48, 65, 24 },
    { 22, "VELOCITY", 11, 101, 250, 52, 65, 26 },
    { 23, "CUTOFF", 10, 3, 28, 34, 54, 56 },
    { 24, "RESONANCE ", 10, 3, 104, 34, 54, 56 },
    { 25, "KEYBOARD", 10, 102, 326, 48, 65, 24 },
    { 26, "VELOCITY", 10, 101, 250, 52, 65, 26 },
    { 27, "PRG VOL", 15, 3, 184, 34, 54, 56 },
    { 29, "ENV AMOUNT", 11, 3, 180, 34, 54, 56 },
    { 30, "ENV AMOUNT", 10, 3, 180, 34, 54, 56 },
    { 31, "ENV AMOUNT", 3, 3, 22, 34, 54, 56 },
    { 35, "ATTACK", 12, 3, 106, 34, 54, 56 },
    { 36, "ATTACK", 3, 3, 158, 34, 54, 56 },
    { 37, "DECAY", 12, 3, 176, 34, 54, 56 },
    { 38, "DECAY", 3, 3, 228, 34, 54, 56 },
    { 39, "SUSTAIN", 12, 3, 246, 34, 54, 56 },
    { 40, "SUSTAIN", 3, 3, 298, 34, 54, 56 },
    { 41, "RELEASE", 12, 3, 316, 34, 54, 56 },
    { 42, "RELEASE", 3, 3, 368, 34, 54, 56 },
    { 43, "VELOCITY", 3, 101, 86, 52, 65, 26 },
    { 44, "FX 1 TYPE", 6, 0, 98, 70, 70, 22 },
    { 45, "FX 2 TYPE", 13, 0, 9, 70, 70, 22 },
    { 46, "ON/OFF", 6, 101, 18, 58, 70, 22 },
    { 48, "MIX", 6, 3, 170, 34, 54, 56 },
    { 49, "MIX", 13, 3, 81, 34, 54, 56 },
    { 50, "PARAM 1", 6, 3, 230, 34, 54, 70 },
    { 51, "PARAM 1", 13, 3, 141, 34, 54, 70 },
    { 52, "PARAM 2", 6, 3, 290, 34, 54, 70 },
    { 53, "PARAM 2", 13, 3, 201, 34, 54, 70 },
    { 54, "SYNC", 6, 101, 112, 31, 44, 26 },
    { 56, "SYNC TIME", 6, 3, 230, 34, 54, 70 },
    { 59, "FREQUENCY", 7, 3, 22, 34, 54, 56 },
    { 61, "SYNC", 7, 101, 92, 52, 40, 26 },
    { 62, "SHAPE", 7, 308, 140, 30, 80, 79 },
    { 63, "INITIAL AMT", 7, 3, 226, 34, 54, 56 },
    { 64, "FREQ 1", 7, 101, 286, 52, 52, 26 },
    { 65, "FREQ 2", 7, 101, 354, 52, 52, 26 },
    { 66, "PW 1+2", 7, 101, 422, 52, 52, 26 },
    { 67, "LP", 7, 103, 542, 48, 28, 26 },
    { 68, "HP", 7, 103, 570, 48, 28, 26 },
    { 69, "VCA", 7, 101, 490, 52, 44, 26 },
    { 70, "AMOUNT", 8, 3, 22, 34, 54, 56 },
    { 71, "FREQ 1", 8, 101, 90, 52, 54, 26 },
    { 72, "FREQ 2", 8, 101, 158, 52, 54, 26 },
    { 73, "LP", 8, 103, 356, 48, 24, 26 },
    { 74, "HP", 8, 103, 384, 48, 24, 26 },
    { 75, "VCA", 8, 101, 294, 52, 54, 26 },
    { 76, "LFO AMT", 8, 101, 226, 52, 54, 26 },
    { 77, "FILTER ENV", 9, 3, 22, 34, 54, 56 },
    { 78, "OSC 2", 9, 3, 90, 34, 54, 56 },
    { 79, "FREQ 1", 9, 101, 160, 52, 52, 26 },
    { 80, "SHAPE 1", 9, 101, 228, 52, 52, 26 },
    { 81, "PW 1", 9, 101, 296, 52, 52, 26 },
    { 82, "LP", 9, 103, 358, 48, 24, 26 },
    { 83, "HP", 9, 103, 386, 48, 24, 26 },
    { 86, "KEY MODE", 15, 0, 18, 70, 84, 22 },
    { 87, "BPM", 17, 3, 24, 34, 54, 56 },
    { 89, "MODE", 19, 305, 140, 30, 80, 80 },
    { 90, "OCTAVES", 19, 306, 66, 44, 70, 51 },
    { 91, "ON/OFF", 19, 101, 10, 46, 50, 30 },
    { 92, "TIME SIG", 17, 309, 78, 30, 158, 78 },
    { 95, "Seq Length", 99, 0, 0, 16, 40, 22 },
    { 97, "OSC 1 FREQ", 16, 3, 16, 34, 54, 56 },
    { 98, "OSC 2 FREQ", 16, 3, 82, 34, 54, 56 },
    { 99, "LFO AMT", 16, 3, 280, 34, 54, 56 },
    { 100, "FX 1 MIX", 16, 3, 346, 34, 54, 56 },
    { 101, "FX 2 MIX", 16, 3, 412, 34, 54, 56 },
    { 102, "LPF AMT", 16, 3, 148, 34, 54, 56 },
    { 103, "HPF AMT", 16, 3, 214, 34, 54, 56 },
};

} // namespace

const std::vector<Group>& groups()
{
    static const std::vector<Group> table {
        { 17, "CLOCK", 280, 0, 240, 100 },
        { 19, "ARPEGGIATOR", 520, 0, 230, 100 },
        { 18, "SEQUENCER", 750, 0, 116, 100 },
        { 15, "MISCELLANEOUS", 866, 0, 260, 100 },
        { 1, "OSCILLATOR 1", 0, 0, 480, 100 },
        { 2, "OSCILLATOR 2", 0, 100, 480, 100 },
        { 4, "MIXER", 480, 0, 201, 200 },
        { 10, "HIGH PASS FILTER", 681, 0, 432, 100 },
        { 11, "LOW PASS FILTER", 681, 100, 432, 100 },
        { 12, "FILTER ENVELOPE", 0, 200, 680, 100 },
        { 9, "MODULATION", 680, 200, 432, 100 },
        { 3, "AMPLIFIER ENVELOPE", 0, 300, 680, 100 },
        { 8, "AFTERTOUCH", 680, 300, 432, 100 },
        { 6, "EFFECT 1", 0, 400, 349, 100 },
        { 13, "EFFECT 2", 349, 400, 277, 100 },
        { 16, "SLIDER", 626, 400, 486, 100 },
        { 7, "LOW FREQUENCY OSCILLATORS", 0, 500, 616, 100 },
        { 14, "GLIDE", 616, 500, 496, 100 },
        { 99, "", 0, 2, 40, 22 },
    };
    return table;
}

const Group* group(int number)
{
    for (const Group& g : groups()) {
        if (g.number == number)
            return &g;
    }
    return nullptr;
}

QRect slice(int number)
{
    const Group* g = group(number);
    if (!g || number == 99 || g->width <= 0 || g->height <= 0)
        return {};
    constexpr int kMiscellaneousSliceLeft = 856;
    if (number == 15)
        return { kMiscellaneousSliceLeft, g->top, g->width, g->height };
    if (number == 17 || number == 18 || number == 19)
        return { g->left - group(17)->left, g->top, g->width, g->height };
    return { g->left, g->top + kVoiceBandTop, g->width, g->height };
}

const std::vector<Control>& controls()
{
    static const std::vector<Control> table = [] {
        std::vector<Control> rows;
        for (const Row& r : kRows)
            rows.push_back(
                { r.byte, r.caption, r.group, r.kind, QRect(r.left, r.top - kCaptionLine, r.width, r.height) });
        return rows;
    }();
    return table;
}

const std::vector<Strip>& strips()
{
    static const std::vector<Strip> table = [] {
        auto column = [](int x, int firstY, int pitch, int count) {
            std::vector<QPoint> places;
            for (int v = 0; v < count; ++v)
                places.emplace_back(x, firstY + pitch * v);
            return places;
        };
        std::vector<Strip> s;
        s.push_back({ kKindArpModeStrip, QRect(380, 14, 80, 80), column(4, 2, 16, 5),
            { "Up", "Down", "Up + Down", "Random", "Assign" } });
        s.push_back({ kKindArpOctaveStrip, QRect(306, 28, 70, 51), column(3, 3, 17, 3),
            { "1 Octave", "2 Octaves", "3 Octaves" } });
        s.push_back({ kKindGlideModeStrip, QRect(764, 620, 74, 74), column(4, 0, 18, 4),
            { "FixRate", "FixTime", "FixRate A", "FixTime A" } });
        s.push_back({ kKindLfoShapeStrip, QRect(140, 616, 80, 79), column(4, 2, 16, 5),
            { "Triangle", "Rev. Saw", "Sawtooth", "Square", "Random" } });
        std::vector<QPoint> grid = column(68, 2, 16, 5);
        for (const QPoint& p : column(86, 2, 16, 5))
            grid.push_back(p);
        s.push_back({ kKindTimeSignatureGrid, QRect(78, 14, 158, 78), grid,
            { "Half Note", "1/4 Note", "1/8 D", "1/8 Full", "1/8 Swing", "1/8 Triplet", "1/16 Full", "1/16 Swing",
                "1/16 Triplet", "1/32" } });
        return s;
    }();
    return table;
}

} // namespace EditorArtLayout
