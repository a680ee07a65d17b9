#pragma once

#include "platform/widgets/NoSidewaysScroll.h"
#include "widgets/ArtPalette.h"

#include <QListWidget>
#include <QRgb>
#include <QSize>
#include <array>
#include <cstddef>
#include <functional>

class QPainter;

// A list of MIDI port names, filled from the transport's latest listing and
// drawn row by row: the port's number from 1 and its name, on the display
// strip picture, the selected row on a filled highlight in bold. The rows'
// own texts stay empty; the names live in PortName. Below the last row the
// list is black. The owner hears of selection changes through Change.
class MidiListClass : public NoSidewaysScroll<QListWidget> {
public:
    static constexpr int kRowHeight = 22;
    static constexpr std::size_t kPortNameEntries = 130;
    static constexpr int kTextPixelSize = 12;
    static constexpr int kNumberLeft = 4;
    static constexpr int kNameLeft = 30;
    static constexpr int kTextBaseline = 15;
    // The width of the row picture the rows are cut from.
    static constexpr int kPictureCutWidth = 240;
    static constexpr QRgb kSelectedFill = 0xB3A439;
    static constexpr QRgb kSelectedNumber = ArtPalette::kListNumberSelected;
    static constexpr QRgb kNumber = ArtPalette::kListNumber;
    static constexpr QRgb kSelectedName = ArtPalette::kListNameSelected;
    static constexpr QRgb kName = ArtPalette::kLightText;
    static constexpr QRgb kSeparator = ArtPalette::kListLine;
    static constexpr QRgb kEmptyArea = 0x000000;

    explicit MidiListClass(QWidget* parent = nullptr);

    // Entry r is the name shown in row r. Emptying the list leaves the old
    // names here, but only existing rows are ever drawn.
    std::array<QString, kPortNameEntries> PortName;

    std::function<void()> Change;

    // Appends a row showing `name`.
    void add_Row(const QString& name);
    // Empties the list, then adds one row per listed input (output) port, in
    // endpoint order.
    void Set_Ports_In();
    void Set_Ports_Out();

    // Draws row `row` into a cell of `cell` size, with the painter's origin at
    // the cell's top left.
    void ROW_DRAW(bool selected, int row, QPainter& g, QSize cell) const;

    // The selected row, or -1 for none.
    int ListIndex() const;
    // Selects `row`; a row that is not in the list selects nothing.
    void SetListIndex(int row);

private:
    class RowPainter;
};
