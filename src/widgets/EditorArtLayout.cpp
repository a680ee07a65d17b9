/*
 * Holds the editor's fixed layout data and turns it into the shapes the artwork painter reads.
 * Group rectangles come from one table, and slice maps each group's home rectangle to its place on
 * the artwork. Parameter boxes come from a second table and are lifted by the caption line when
 * first asked for; LED strips are built from columns of points. Each accessor fills a
 * function-local static on its first call and returns a reference to it afterwards, so the results
 * stay valid and unchanged for the rest of the program.
 */
#include "widgets/EditorArtLayout.h"

namespace EditorArtLayout {

namespace {

// A control's box is given with the caption line above it, as in the
// parameter definitions; the control itself stands 16 pixels higher.
constexpr int kCaptionLine = 16;

// One parameter as the definitions give it: the program byte it edits, its caption, the number of
// the group panel it sits on, its control kind, and its box with the caption line included, so top
// is 16 pixels above the control.
struct Row {
    int byte;
    const char* caption;
    int group;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
};

// The visible parameters of program bytes 0..103 with their boxes as defined.
constexpr Row kRows[] = {
    { 0, "FREQUENCY", 1, ControlKind::Knob, 24, 34, 54, 56 },
    { 1, "FREQUENCY", 2, ControlKind::Knob, 24, 34, 54, 56 },
    { 2, "FINE", 2, ControlKind::Knob, 102, 34, 54, 56 },
    { 3, "SHAPE", 1, ControlKind::Knob, 180, 34, 54, 56 },
    { 4, "SHAPE", 2, ControlKind::Knob, 180, 34, 54, 56 },
    { 5, "PULSE WIDTH", 1, ControlKind::Knob, 260, 34, 54, 56 },
    { 6, "PULSE WIDTH", 2, ControlKind::Knob, 260, 34, 54, 56 },
    { 7, "OSC 1", 4, ControlKind::Knob, 33, 34, 54, 56 },
    { 8, "OSC 2", 4, ControlKind::Knob, 120, 34, 54, 56 },
    { 9, "SUB LEVEL", 4, ControlKind::Knob, 33, 134, 54, 56 },
    { 10, "NOISE", 4, ControlKind::Knob, 120, 134, 54, 56 },
    { 11, "SYNC", 1, ControlKind::ToggleLamp, 90, 52, 78, 26 },
    { 12, "KEYBOARD", 2, ControlKind::ToggleLamp, 390, 52, 76, 26 },
    { 13, "LOW FREQ", 2, ControlKind::ToggleLamp, 320, 52, 76, 26 },
    { 14, "RATE", 14, ControlKind::Knob, 26, 34, 54, 56 },
    { 15, "MODE", 14, ControlKind::GlideModeStrip, 148, 36, 74, 74 },
    { 16, "ON/OFF", 14, ControlKind::ToggleLamp, 82, 52, 65, 26 },
    { 17, "P. B. RANGE", 15, ControlKind::Knob, 118, 34, 54, 56 },
    { 18, "AMOUNT", 1, ControlKind::Knob, 404, 34, 54, 56 },
    { 19, "CUTOFF", 11, ControlKind::Knob, 28, 34, 54, 56 },
    { 20, "RESONANCE", 11, ControlKind::Knob, 104, 34, 54, 56 },
    { 21, "KEYBOARD", 11, ControlKind::ThreeWay, 326, 48, 65, 24 },
    { 22, "VELOCITY", 11, ControlKind::ToggleLamp, 250, 52, 65, 26 },
    { 23, "CUTOFF", 10, ControlKind::Knob, 28, 34, 54, 56 },
    { 24, "RESONANCE ", 10, ControlKind::Knob, 104, 34, 54, 56 },
    { 25, "KEYBOARD", 10, ControlKind::ThreeWay, 326, 48, 65, 24 },
    { 26, "VELOCITY", 10, ControlKind::ToggleLamp, 250, 52, 65, 26 },
    { 27, "PRG VOL", 15, ControlKind::Knob, 184, 34, 54, 56 },
    { 29, "ENV AMOUNT", 11, ControlKind::Knob, 180, 34, 54, 56 },
    { 30, "ENV AMOUNT", 10, ControlKind::Knob, 180, 34, 54, 56 },
    { 31, "ENV AMOUNT", 3, ControlKind::Knob, 22, 34, 54, 56 },
    { 35, "ATTACK", 12, ControlKind::Knob, 106, 34, 54, 56 },
    { 36, "ATTACK", 3, ControlKind::Knob, 158, 34, 54, 56 },
    { 37, "DECAY", 12, ControlKind::Knob, 176, 34, 54, 56 },
    { 38, "DECAY", 3, ControlKind::Knob, 228, 34, 54, 56 },
    { 39, "SUSTAIN", 12, ControlKind::Knob, 246, 34, 54, 56 },
    { 40, "SUSTAIN", 3, ControlKind::Knob, 298, 34, 54, 56 },
    { 41, "RELEASE", 12, ControlKind::Knob, 316, 34, 54, 56 },
    { 42, "RELEASE", 3, ControlKind::Knob, 368, 34, 54, 56 },
    { 43, "VELOCITY", 3, ControlKind::ToggleLamp, 86, 52, 65, 26 },
    { 44, "FX 1 TYPE", 6, ControlKind::ValueBox, 98, 70, 70, 22 },
    { 45, "FX 2 TYPE", 13, ControlKind::ValueBox, 9, 70, 70, 22 },
    { 46, "ON/OFF", 6, ControlKind::ToggleLamp, 18, 58, 70, 22 },
    { 48, "MIX", 6, ControlKind::Knob, 170, 34, 54, 56 },
    { 49, "MIX", 13, ControlKind::Knob, 81, 34, 54, 56 },
    { 50, "PARAM 1", 6, ControlKind::Knob, 230, 34, 54, 70 },
    { 51, "PARAM 1", 13, ControlKind::Knob, 141, 34, 54, 70 },
    { 52, "PARAM 2", 6, ControlKind::Knob, 290, 34, 54, 70 },
    { 53, "PARAM 2", 13, ControlKind::Knob, 201, 34, 54, 70 },
    { 54, "SYNC", 6, ControlKind::ToggleLamp, 112, 31, 44, 26 },
    { 56, "SYNC TIME", 6, ControlKind::Knob, 230, 34, 54, 70 },
    { 59, "FREQUENCY", 7, ControlKind::Knob, 22, 34, 54, 56 },
    { 61, "SYNC", 7, ControlKind::ToggleLamp, 92, 52, 40, 26 },
    { 62, "SHAPE", 7, ControlKind::LfoShapeStrip, 140, 30, 80, 79 },
    { 63, "INITIAL AMT", 7, ControlKind::Knob, 226, 34, 54, 56 },
    { 64, "FREQ 1", 7, ControlKind::ToggleLamp, 286, 52, 52, 26 },
    { 65, "FREQ 2", 7, ControlKind::ToggleLamp, 354, 52, 52, 26 },
    { 66, "PW 1+2", 7, ControlKind::ToggleLamp, 422, 52, 52, 26 },
    { 67, "LP", 7, ControlKind::SingleLed, 542, 48, 28, 26 },
    { 68, "HP", 7, ControlKind::SingleLed, 570, 48, 28, 26 },
    { 69, "VCA", 7, ControlKind::ToggleLamp, 490, 52, 44, 26 },
    { 70, "AMOUNT", 8, ControlKind::Knob, 22, 34, 54, 56 },
    { 71, "FREQ 1", 8, ControlKind::ToggleLamp, 90, 52, 54, 26 },
    { 72, "FREQ 2", 8, ControlKind::ToggleLamp, 158, 52, 54, 26 },
    { 73, "LP", 8, ControlKind::SingleLed, 356, 48, 24, 26 },
    { 74, "HP", 8, ControlKind::SingleLed, 384, 48, 24, 26 },
    { 75, "VCA", 8, ControlKind::ToggleLamp, 294, 52, 54, 26 },
    { 76, "LFO AMT", 8, ControlKind::ToggleLamp, 226, 52, 54, 26 },
    { 77, "FILTER ENV", 9, ControlKind::Knob, 22, 34, 54, 56 },
    { 78, "OSC 2", 9, ControlKind::Knob, 90, 34, 54, 56 },
    { 79, "FREQ 1", 9, ControlKind::ToggleLamp, 160, 52, 52, 26 },
    { 80, "SHAPE 1", 9, ControlKind::ToggleLamp, 228, 52, 52, 26 },
    { 81, "PW 1", 9, ControlKind::ToggleLamp, 296, 52, 52, 26 },
    { 82, "LP", 9, ControlKind::SingleLed, 358, 48, 24, 26 },
    { 83, "HP", 9, ControlKind::SingleLed, 386, 48, 24, 26 },
    { 86, "KEY MODE", 15, ControlKind::ValueBox, 18, 70, 84, 22 },
    { 87, "BPM", 17, ControlKind::Knob, 24, 34, 54, 56 },
    { 89, "MODE", 19, ControlKind::ArpModeStrip, 140, 30, 80, 80 },
    { 90, "OCTAVES", 19, ControlKind::ArpOctaveStrip, 66, 44, 70, 51 },
    { 91, "ON/OFF", 19, ControlKind::ToggleLamp, 10, 46, 50, 30 },
    { 92, "TIME SIG", 17, ControlKind::TimeSignatureGrid, 78, 30, 158, 78 },
    { 95, "Seq Length", 99, ControlKind::ValueBox, 0, 16, 40, 22 },
    { 97, "OSC 1 FREQ", 16, ControlKind::Knob, 16, 34, 54, 56 },
    { 98, "OSC 2 FREQ", 16, ControlKind::Knob, 82, 34, 54, 56 },
    { 99, "LFO AMT", 16, ControlKind::Knob, 280, 34, 54, 56 },
    { 100, "FX 1 MIX", 16, ControlKind::Knob, 346, 34, 54, 56 },
    { 101, "FX 2 MIX", 16, ControlKind::Knob, 412, 34, 54, 56 },
    { 102, "LPF AMT", 16, ControlKind::Knob, 148, 34, 54, 56 },
    { 103, "HPF AMT", 16, ControlKind::Knob, 214, 34, 54, 56 },
};

} // namespace

// Groups 17, 19, 18 and 15 have home rectangles in the top band (top 0); the rest are laid out for
// the voice page and are shifted by slice. Number 99 carries no name and gets no slice.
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

// Linear search by number; returns a pointer into the static table, which stays valid for the
// program's lifetime, or nullptr for a number the table lacks.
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
    // Unknown numbers, the sequence-length entry 99 and zero-sized groups yield an empty QRect,
    // which the painter skips.
    if (!g || number == 99 || g->width <= 0 || g->height <= 0)
        return {};
    // The miscellaneous group keeps its width of 260 but starts at 856 instead of its home 866, so
    // it ends at 1116, the width of kEditorBackSize.
    constexpr int kMiscellaneousSliceLeft = 856;
    if (number == 15)
        return { kMiscellaneousSliceLeft, g->top, g->width, g->height };
    // Clock, arpeggiator and sequencer are packed from x 0 by subtracting the clock's left of 280:
    // clock 0..240, arpeggiator 240..470, sequencer 470..586.
    if (number == 17 || number == 18 || number == 19)
        return { g->left - group(17)->left, g->top, g->width, g->height };
    // Voice-page groups move down by the band height: oscillator 1 at (0,0) lands at (0,100), and
    // the bottom row at top 500 ends at 700, the artwork's height.
    return { g->left, g->top + kVoiceBandTop, g->width, g->height };
}

const std::vector<Control>& controls()
{
    static const std::vector<Control> table = [] {
        std::vector<Control> rows;
        // Each row keeps its order from kRows; its box moves up by the caption line, so FREQUENCY
        // of oscillator 1, defined at (24,34,54,56), stands at (24,18,54,56).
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
        // Makes count points down one column, pitch pixels apart: column(4, 2, 16, 5) gives y 2,
        // 18, 34, 50 and 66 at x 4.
        auto column = [](int x, int firstY, int pitch, int count) {
            std::vector<QPoint> places;
            for (int v = 0; v < count; ++v)
                places.emplace_back(x, firstY + pitch * v);
            return places;
        };
        std::vector<Strip> s;
        // Each strip's LED count matches its list of value names; onArtwork is the control's box
        // offset by its group's slice, e.g. arpeggiator mode at 240+140 = 380 and 30-16 = 14.
        s.push_back({ ControlKind::ArpModeStrip, QRect(380, 14, 80, 80), column(4, 2, 16, 5),
            { "Up", "Down", "Up + Down", "Random", "Assign" } });
        s.push_back({ ControlKind::ArpOctaveStrip, QRect(306, 28, 70, 51), column(3, 3, 17, 3),
            { "1 Octave", "2 Octaves", "3 Octaves" } });
        // Glide mode lies on the voice page: group 14's slice at (616,600) plus the box at
        // (148,20) gives (764,620).
        s.push_back({ ControlKind::GlideModeStrip, QRect(764, 620, 74, 74), column(4, 0, 18, 4),
            { "FixRate", "FixTime", "FixRate A", "FixTime A" } });
        s.push_back({ ControlKind::LfoShapeStrip, QRect(140, 616, 80, 79), column(4, 2, 16, 5),
            { "Triangle", "Rev. Saw", "Sawtooth", "Square", "Random" } });
        // The time-signature grid is two columns of five, x 68 then x 86, appended in that order
        // to give the ten places for its ten names.
        std::vector<QPoint> grid = column(68, 2, 16, 5);
        for (const QPoint& p : column(86, 2, 16, 5))
            grid.push_back(p);
        s.push_back({ ControlKind::TimeSignatureGrid, QRect(78, 14, 158, 78), grid,
            { "Half Note", "1/4 Note", "1/8 D", "1/8 Full", "1/8 Swing", "1/8 Triplet", "1/16 Full", "1/16 Swing",
                "1/16 Triplet", "1/32" } });
        return s;
    }();
    return table;
}

} // namespace EditorArtLayout
