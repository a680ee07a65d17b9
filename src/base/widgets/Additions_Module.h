#pragma once

#include <QColor>
#include <QImage>
#include <optional>

class QPainter;
class QRect;

// Helpers shared by windows of several subsystems: the knob film strip and
// the painters of the two lists of the program genetics page (the module's
// file-name cleaner is in FileNameCleaning.h).
namespace Additions_Module {

// The knob film strip with its mask as alpha: frame k (0..60) is the 56 x 56
// square at x = 58 k, y = 0. Built at start-up; null until then.
inline QImage KnobFilmImage;

// The text colour of a cell of the offspring list (Kid) and of the
// top-offspring list (Top): column 0 the number, column 1 the name. None
// where the list's own text colour stays.
std::optional<QColor> KidTextColour(bool dark, int row, int selectedRow, int column);
std::optional<QColor> TopTextColour(bool dark, int row, int selectedRow, int column);

// Set the painter's pen to the cell's text colour, dark or light as the
// system shows now.
void Kid_CellText(QPainter& g, int row, int selectedRow, int column);
void Top_CellText(QPainter& g, int row, int selectedRow, int column);

// Light appearance: fills the cell black, so the light texts stand on
// black. Dark appearance: draws nothing.
void Lib_CellBack(QPainter& g, const QRect& cell);

} // namespace Additions_Module
