#pragma once

#include <QRgb>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <vector>

// Paints the cells of the transfer windows' lists the way the instrument's
// displays look: every cell on one ground colour, the text of each column in
// its own colour, and black text in the selected row over the list's own
// highlight. The colours are asked for at each paint, so a change of the
// desktop's appearance shows at the next repaint.
class CellColourDelegate : public QStyledItemDelegate {
public:
    struct Colours {
        QRgb ground = 0x000000;
        // One per column; none: the list's own text colour.
        std::vector<std::optional<QRgb>> text;
        // Selected rows show black text on the highlight.
        bool blackWhenSelected = true;
    };

    CellColourDelegate(QObject* parent, std::function<Colours()> colours);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<Colours()> colours_;
};
