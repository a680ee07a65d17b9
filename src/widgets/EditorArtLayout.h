#pragma once

#include "model/ControlKind.h"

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
    ControlKind kind;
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
    ControlKind kind;
    QRect onArtwork;
    std::vector<QPoint> ledPlaces; // by value
    QStringList valueNames; // by value
};
const std::vector<Strip>& strips();

// The envelope graphs stand over these parts of the slices of groups 3 and
// 12, which the artwork leaves plain.
inline constexpr QRect kEnvelopeArea { 438, 13, 219, 81 }; // x 438..656, y 13..93

} // namespace EditorArtLayout
