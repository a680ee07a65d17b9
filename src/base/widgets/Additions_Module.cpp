/*
 * Gives each cell of the offspring and top-offspring lists its text colour and sets it on a
 * painter. One private rule serves both lists; they differ only in the colour of light-appearance
 * numbers. The public wrappers pass in the current appearance, and the painter wrappers set the
 * pen only when a colour comes back.
 */
#include "base/widgets/Additions_Module.h"

#include "base/widgets/Appearance.h"

#include <QPainter>
#include <QRect>

namespace Additions_Module {

namespace {

constexpr int kNumberColumn = 0;
constexpr int kNameColumn = 1;

const QColor kDarkNumber(0xB5, 0x8B, 0x0F);
const QColor kKidLightNumber(0x8B, 0xBE, 0xF1);
const QColor kTopLightNumber(0xFC, 0xD3, 0x81);

// With a light appearance, the selected row is black in both columns. Other rows use lightNumber
// in column 0 and white in column 1. With a dark appearance only column 0 gets a colour, and any
// column other than 0 or 1 gets none. Example: light, row 2, selectedRow 3, column 1 gives white.
std::optional<QColor> textColour(bool dark, int row, int selectedRow, int column, const QColor& lightNumber)
{
    if (column != kNumberColumn && column != kNameColumn)
        return std::nullopt;
    if (dark) {
        if (column == kNumberColumn)
            return kDarkNumber;
        return std::nullopt;
    }
    if (row == selectedRow)
        return QColor(Qt::black);
    return column == kNumberColumn ? lightNumber : QColor(Qt::white);
}

void applyPen(QPainter& g, const std::optional<QColor>& colour)
{
    // When there is no colour the pen is left as it is, so the list's own text colour stays.
    if (colour)
        g.setPen(*colour);
}

} // namespace

std::optional<QColor> KidTextColour(bool dark, int row, int selectedRow, int column)
{
    return textColour(dark, row, selectedRow, column, kKidLightNumber);
}

std::optional<QColor> TopTextColour(bool dark, int row, int selectedRow, int column)
{
    return textColour(dark, row, selectedRow, column, kTopLightNumber);
}

void Kid_CellText(QPainter& g, int row, int selectedRow, int column)
{
    applyPen(g, KidTextColour(Appearance::isDark(), row, selectedRow, column));
}

void Top_CellText(QPainter& g, int row, int selectedRow, int column)
{
    applyPen(g, TopTextColour(Appearance::isDark(), row, selectedRow, column));
}

void Lib_CellBack(QPainter& g, const QRect& cell)
{
    if (!Appearance::isDark())
        g.fillRect(cell, Qt::black);
}

} // namespace Additions_Module
