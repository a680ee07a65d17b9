/*
 * Draws each list cell by hand. It fills either the selection highlight or the ground colour, then
 * draws the text in a colour chosen per call from the supplied Colours. A selected row with
 * blackWhenSelected gets black text. Otherwise a column with its own colour uses that colour, and
 * any other column uses the palette's text colour.
 */
#include "transfer/CellColourDelegate.h"

#include <QPainter>

CellColourDelegate::CellColourDelegate(QObject* parent, std::function<Colours()> colours)
    : QStyledItemDelegate(parent)
    , colours_(std::move(colours))
{
}

void CellColourDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const Colours colours = colours_();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight) : QColor(colours.ground));

    QColor text = option.palette.color(QPalette::Text);
    const auto column = static_cast<std::size_t>(index.column());
    if (selected && colours.blackWhenSelected)
        text = Qt::black;
    else if (column < colours.text.size() && colours.text[column])
        text = QColor(*colours.text[column]);

    const QString content = index.data(Qt::DisplayRole).toString();
    // An empty cell still gets its ground or highlight fill, but no text.
    if (content.isEmpty())
        return;
    painter->save();
    painter->setPen(text);
    painter->setFont(option.font);
    // The text is inset 4 pixels from the left and 2 from the right, and drawn on one line.
    const QRect area = option.rect.adjusted(4, 0, -2, 0);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, content);
    painter->restore();
}
