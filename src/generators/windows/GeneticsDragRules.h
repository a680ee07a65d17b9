#pragma once

#include <QString>
#include <functional>
#include <vector>

class TZ_program;

// What the genetics page's lists do with program drags, apart from the
// framework's drag machinery: the widgets call these, and so do the tests.
namespace GeneticsDragRules {

// Empties the library's drag list and puts copies of the programs at the
// rows in it, in the order given, passing over rows without a program; true
// when the list then holds any (the drag may start).
bool fillDragList(const std::vector<int>& rows, const std::function<const TZ_program*(int row)>& programAt);

// Whether the top list takes a drop: a program drag ("Obj_Program") of this
// process that did not begin on the top list itself.
bool topListTakes(const QString& tag, bool beganOnTopList);

} // namespace GeneticsDragRules
