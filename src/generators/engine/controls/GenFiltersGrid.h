#pragma once

#include "platform/widgets/NoSidewaysScroll.h"
#include "widgets/ScrollListBox.h"

#include <QTableWidget>
#include <functional>

// The exclusion panel's list: one row per generator row with its number,
// its exclusion tick and its caption, in dark cells with dotted column
// lines. It has no scroll bars of its own; the panel's drawn scroller moves
// it, and only up and down: the name column runs past the right edge, and a
// click on a name must not bring its cell into view at the cost of the
// numbers. A press on a number or caption is offered to the owner before the
// list selects the row; a click on the tick cell toggles the tick, which the
// list reports through itemChanged.
class GenFiltersGrid : public NoSidewaysScroll<QTableWidget>, public ScrollListBox {
public:
    static constexpr int kRowHeight = 18;
    static constexpr int kTickColumn = 1;
    static constexpr QRgb kCellColour = 0x21333D;
    static constexpr QRgb kTextColour = 0xFFFFFF;
    static constexpr QRgb kSelectedTextColour = 0x000000;
    static constexpr int kTextSize = 11;

    explicit GenFiltersGrid(QWidget* parent = nullptr);

    // Asked before the list's own press handling.
    std::function<void(int row, int column)> CellClick;
    // Asked before the list scrolls by the wheel.
    std::function<void()> MouseWheel;

    bool isTicked(int row) const;
    // Sets a tick without the list reporting it.
    void setTickQuietly(int row, bool on);
    // The top visible row.
    int scrollPosition() const;

    int rowCount() const override { return QTableWidget::rowCount(); }
    int defaultRowHeight() const override { return kRowHeight; }
    int listHeight() const override { return height(); }
    void setScrollPosition(int row) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
