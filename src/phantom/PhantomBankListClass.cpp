/*
 * Draws and handles the phantom panel's bank list. A delegate paints each cell either as a solid
 * selected fill or as a stretched slice of the display-row artwork, with the number column and the
 * name column in their own text colours. The view's mouse handlers send a left click to row
 * selection and a double click to in-place renaming, both run through HandlerGuard, and they
 * swallow moves so nothing is dragged. A finished rename reaches the collection through
 * nameEdited, but only while FileH::PhC exists.
 */
#include "phantom/PhantomBankListClass.h"

#include "base/FileH.h"
#include "phantom/PhantomClass.h"
#include "platform/HandlerGuard.h"
#include "platform/widgets/PixelFont.h"
#include "widgets/PickerArtwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kStripWidth = 240;
constexpr int kTextIndent = 4;

class BankRowDelegate : public QStyledItemDelegate {
public:
    BankRowDelegate(PhantomBankListClass& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const std::shared_ptr<PhantomListModel>& model = list_.listModel();
        // The lit row comes from the list model's selected index, not from the view's own
        // selection; with no model no row is lit.
        const bool selected = model && model->selectedIndex() == index.row();
        if (selected) {
            painter->fillRect(option.rect, QColor::fromRgb(PhantomBankListClass::kSelectedBack));
        } else {
            // The display strip's left part, stretched over the cell.
            const QImage strip = PickerArtwork::picture(PickerArtwork::kDisplayRow);
            // The source rectangle is 240 pixels wide and no taller than the artwork, so a cell
            // taller than the strip stretches the image instead of reading past its bottom edge.
            painter->drawImage(
                option.rect, strip, QRect(0, 0, kStripWidth, std::min(option.rect.height(), strip.height())));
        }
        QRgb text = index.column() == 0 ? PhantomBankListClass::kNumberText : PhantomBankListClass::kNameText;
        // The selected colour overrides both column colours, so number and name read alike on the
        // blue fill.
        if (selected)
            text = PhantomBankListClass::kSelectedText;
        painter->setPen(QColor::fromRgb(text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
            index.data(Qt::DisplayRole).toString());
    }

private:
    PhantomBankListClass& list_;
};

} // namespace

PhantomBankListClass::PhantomBankListClass(QWidget* parent)
    : PhantomListView({ 38, 0 }, parent)
{
    setFont(PixelFont::system(kTextPixels));
    setItemDelegate(new BankRowDelegate(*this));
    setAcceptDrops(false);
    setDragEnabled(false);
    // Called with the row whose name cell was edited; the collection then reads that row's name
    // cell itself.
    nameEdited = [](int row) {
        // In the factory view the collection leaves its banks alone: only
        // the caption changed.
        if (FileH::PhC)
            FileH::PhC->EXE_renamePhantomBank(row);
    };
}

void PhantomBankListClass::DoubleClick()
{
    if (!listModel() || listModel()->selectedIndex() < 0)
        return;
    // Lastrow is set before editing starts, so it names the row being edited while the edit is
    // open.
    Lastrow = static_cast<int>(listModel()->selectedIndex());
    editName(Lastrow);
}

void PhantomBankListClass::mousePressEvent(QMouseEvent* event)
{
    // Only a left click on a row selects; a click below the rows or with another button still
    // takes focus.
    const int row = rowAtPoint(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row >= 0)
        HandlerGuard::run("phantom bank click", [&] { clickSelect(row, Qt::NoModifier); });
    setFocus(Qt::MouseFocusReason);
    // The base view's press handling is not called, so its own selection and drag start never run.
    event->accept();
}

void PhantomBankListClass::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        HandlerGuard::run("phantom bank rename", [this] { DoubleClick(); });
    event->accept();
}

void PhantomBankListClass::mouseMoveEvent(QMouseEvent* event)
{
    // No drags, no rubber band.
    event->accept();
}
