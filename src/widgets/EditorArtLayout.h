#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

// What the editor's background artwork has to know of the editor's layout:
// the group panels with their names and home rectangles, and where each
// parameter control stands inside its group. The background is composed
// before the parameter table exists, so these are kept here as fixed data;
// they are the same numbers the parameter definitions use.
namespace EditorArtLayout {

// Control kinds that the artwork treats differently.
inline constexpr int kKindValueBox = 0;
inline constexpr int kKindKnob = 3;
inline constexpr int kKindToggle = 101;
inline constexpr int kKindThreeWay = 102;
inline constexpr int kKindSingleLed = 103;
inline constexpr int kKindArpModeStrip = 305;
inline constexpr int kKindArpOctaveStrip = 306;
inline constexpr int kKindGlideModeStrip = 307;
inline constexpr int kKindLfoShapeStrip = 308;
inline constexpr int kKindTimeSignatureGrid = 309;

// The top band of the editor artwork holds the top frame's groups; the voice
// page's groups lie below it, each at its home rectangle moved down by this.
inline constexpr int kVoiceBandTop = 100;

struct Group {
    int number;
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

struct Control {
    int byte;
    const char* caption;
    int group;
    int kind;
    QRect box; // inside the group panel, as the control stands
};

// The groups with a rectangle, in the group table's order.
const std::vector<Group>& groups();
const Group* group(int number);

// Where the group's slice lies on the editor artwork: the rectangle its panel
// copies as background. Empty for a group without a slice (the sequence
// length, the groups of size 0).
QRect slice(int number);

// Every parameter control shown on a group panel.
const std::vector<Control>& controls();

// An LED strip: its rectangle on the editor artwork (the area its face is
// copied from), the places of its LEDs inside that rectangle and the value
// names of its rows.
struct Strip {
    int kind;
    QRect onArtwork;
    std::vector<QPoint> ledPlaces; // by value
    QStringList valueNames; // by value
};
const std::vector<Strip>& strips();

// The envelope graphs stand over these parts of the slices of groups 3 and
// 12, which the artwork leaves plain.
inline constexpr QRect kEnvelopeArea { 438, 13, 219, 81 }; // x 438..656, y 13..93

} // namespace EditorArtLayout
