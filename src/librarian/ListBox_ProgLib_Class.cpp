#include "librarian/ListBox_ProgLib_Class.h"
#include "librarian/LibrarianText.h"

#include "librarian/LibrarianListStyle.h"
#include "library/core/LibraryGlobals.h"
#include "library/core/Library_Class.h"
#include "platform/PixelFont.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

using LibrarianText::latin1;

namespace {

constexpr QRgb kRowFill = 0x1C1D20;
constexpr QRgb kSelectedFill = 0x0078D7;
constexpr QRgb kNumber = 0xECB613;
constexpr QRgb kName = 0xF4F4F4;
constexpr QRgb kBottomLine = 0x8F8F8F;

// A record's number and name on a dark strip.
class RecordRowPainter : public QStyledItemDelegate {
public:
    explicit RecordRowPainter(ListBox_ProgLib_Class& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect area = option.rect;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->fillRect(area, QColor::fromRgb(selected ? kSelectedFill : kRowFill));
        painter->setFont(PixelFont::system(12));
        const int baseline = area.top() + std::min(15, area.height() - 4);
        painter->setPen(QColor::fromRgb(kNumber));
        PixelFont::drawAtBaseline(*painter, area.left() + 6, baseline, QString::number(index.row() + 1));
        painter->setPen(QColor::fromRgb(kName));
        PixelFont::drawAtBaseline(*painter, area.left() + 50, baseline, index.data().toString());
        painter->setPen(QColor::fromRgb(kBottomLine));
        painter->drawLine(area.left(), area.bottom(), area.right(), area.bottom());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return { 0, list_.defaultRowHeight() };
    }

private:
    ListBox_ProgLib_Class& list_;
};

} // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new RecordRowPainter(*this));
    LibrarianListStyle::apply(*this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rowHeight_ = static_cast<int>(NewLibrary_Module::RowsHeight);
}

void ListBox_ProgLib_Class::setDefaultRowHeight(int height)
{
    rowHeight_ = height;
    doItemsLayout();
}

void ListBox_ProgLib_Class::RefreshMe()
{
    clear();
    Library_Class* library = NewLibrary_Module::PLIB.get();
    if (library) {
        const std::int64_t c = library->Current_Cat;
        for (std::int64_t k = 0; k < library->getCatSize(c); ++k)
            addItem(latin1(library->get_Name(c, k)).trimmed());
    }
    setHeight();
}

void ListBox_ProgLib_Class::setHeight()
{
    const int rows = count() * rowHeight_ + kFrameAllowance;
    const int parentHeight = getParentHeight ? getParentHeight() : 0;
    const int cap = parentHeight - y() - kBottomMargin;
    const bool capped = parentHeight > 0 && rows > cap;
    setVerticalScrollBarPolicy(capped ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    resize(width(), std::max(capped ? cap : rows, 0));
}
