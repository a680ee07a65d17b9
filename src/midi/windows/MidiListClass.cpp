/*
 * A port list in which every row is drawn by the list itself. RowPainter hands each cell to
 * ROW_DRAW, translated to the cell's origin. Rows are empty items, and each row's name is kept in
 * PortName under its row index. Set_Ports_In and Set_Ports_Out refill the list from the module's
 * name arrays. Every selection change raises Change through OwnerEvent inside HandlerGuard.
 */
#include "midi/windows/MidiListClass.h"

#include "midi/MIDI_Module.h"
#include "midi/windows/MidiListArtwork.h"
#include "platform/HandlerGuard.h"
#include "platform/core/OwnerEvent.h"
#include "platform/widgets/Artwork.h"
#include "platform/widgets/PixelFont.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

// Every cell is drawn by the list itself; the style draws nothing of a row.
class MidiListClass::RowPainter : public QStyledItemDelegate {
public:
    // The list is the delegate's parent, so the list owns it.
    explicit RowPainter(MidiListClass& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    // The clip and the translation let ROW_DRAW draw from (0, 0) inside the cell only; save and
    // restore keep them from leaking into the next cell.
    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        g->save();
        g->setClipRect(option.rect);
        g->translate(option.rect.topLeft());
        list_.ROW_DRAW(option.state.testFlag(QStyle::State_Selected), index.row(), *g, option.rect.size());
        g->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Every row is kRowHeight high, whatever the item holds.
        return { option.rect.width(), MidiListClass::kRowHeight };
    }

private:
    MidiListClass& list_;
};

namespace {

// Names are read from index 1 up, so entry 0 is never shown. For a count of 3, names[1] to
// names[3] fill rows 0 to 2; a negative count leaves the list empty, and a count above
// kMaxPortsPerDirection is cut to it.
void fill(MidiListClass& list, const std::array<std::string, MIDI_Module::kPortNameEntries>& names, std::int64_t count)
{
    list.clear();
    const std::int64_t rows = std::clamp<std::int64_t>(count, 0, MIDI_Module::kMaxPortsPerDirection);
    for (std::int64_t i = 1; i <= rows; ++i)
        list.add_Row(QString::fromStdString(names[static_cast<std::size_t>(i)]));
}

} // namespace

MidiListClass::MidiListClass(QWidget* parent)
    : NoSidewaysScroll(parent)
{
    // The row picture is registered before the list can paint any row.
    MidiListArtwork::registerPictures();
    setItemDelegate(new RowPainter(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes agree with the delegate's fixed row height.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor::fromRgb(kEmptyArea));
    colours.setColor(QPalette::Window, QColor::fromRgb(kEmptyArea));
    colours.setColor(QPalette::WindowText, QColor::fromRgb(kSeparator));
    setPalette(colours);
    // The viewport fills the area below the last row with kEmptyArea.
    viewport()->setAutoFillBackground(true);
    connect(this, &QListWidget::itemSelectionChanged, this,
        [this] { HandlerGuard::run("port list selection", [this] { OwnerEvent::raise(Change); }); });
}

// The item's own text stays empty, because the name is drawn from PortName. A row past PortName's
// size gets no name and draws blank.
void MidiListClass::add_Row(const QString& name)
{
    addItem(QString());
    const int row = count() - 1;
    if (row >= 0 && static_cast<std::size_t>(row) < PortName.size())
        PortName[static_cast<std::size_t>(row)] = name;
}

void MidiListClass::Set_Ports_In()
{
    fill(*this, MIDI_Module::MIDIPORT_IN_NAME, MIDI_Module::MIDIPORT_IN_COUNT);
}

void MidiListClass::Set_Ports_Out()
{
    fill(*this, MIDI_Module::MIDIPORT_OUT_NAME, MIDI_Module::MIDIPORT_OUT_COUNT);
}

// A selected row gets a flat fill; any other row gets the row picture. After that come the 1-based
// number, the name and a separator line along the bottom pixel row.
void MidiListClass::ROW_DRAW(bool selected, int row, QPainter& g, QSize cell) const
{
    const int w = cell.width();
    const int h = cell.height();
    if (selected) {
        g.fillRect(0, 0, w, h, QColor::fromRgb(kSelectedFill));
    } else {
        const QImage picture = Artwork::picture(QLatin1String(MidiListArtwork::kRowPicture));
        // The picture's left strip, kPictureCutWidth wide and as high as the cell, is stretched
        // across the whole cell.
        g.drawImage(QRect(0, 0, w, h), picture, QRect(0, 0, kPictureCutWidth, h));
    }
    g.setFont(PixelFont::system(kTextPixelSize, selected));
    g.setPen(QColor::fromRgb(selected ? kSelectedNumber : kNumber));
    // Row 0 shows as "1".
    PixelFont::drawAtBaseline(g, kNumberLeft, kTextBaseline, QString::number(row + 1));
    g.setPen(QColor::fromRgb(selected ? kSelectedName : kName));
    const bool named = row >= 0 && static_cast<std::size_t>(row) < PortName.size();
    PixelFont::drawAtBaseline(g, kNameLeft, kTextBaseline, named ? PortName[static_cast<std::size_t>(row)] : QString());
    g.setPen(QColor::fromRgb(kSeparator));
    g.drawLine(0, h - 1, w, h - 1);
}

// -1 means no row is selected.
int MidiListClass::ListIndex() const
{
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.front().row();
}

void MidiListClass::SetListIndex(int row)
{
    // An out-of-range row, such as -1 or count(), clears the selection instead of selecting
    // anything.
    if (row < 0 || row >= count()) {
        clearSelection();
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}
