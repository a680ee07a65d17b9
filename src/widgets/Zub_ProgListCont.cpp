#include "widgets/Zub_ProgListCont.h"

#include "base/App_DoubleClick.h"
#include "model/Bank_Module.h"
#include "platform/core/OwnerEvent.h"
#include "widgets/Bank_ModuleGrids.h"

#include <QMouseEvent>
#include <algorithm>

namespace {

constexpr QChar kLeftArrow(28);
constexpr QChar kRightArrow(29);
constexpr QChar kUpArrow(30);
constexpr QChar kDownArrow(31);

// The list shows its bar whatever its row height; one no taller than the
// thumb's travel keeps its thumb still; a press on the track is compared
// with the thumb's computed top, 16 px above where it is drawn; an empty
// list takes a position to -1 before it compares it.
constexpr VerticalScroller::Details kScrollDetails {
    .hiddenWithoutRowHeight = false,
    .shortListHoldsThumb = true,
    .thumbPressOffset = 0,
    .pressRechecksBar = false,
    .emptyClampsToMax = true,
    .repaintOnTopIndex = false,
};

constexpr int kExpandedHeight = 48;
constexpr int kNamesOnlyHeight = 20;
constexpr int kNamesAndCategoryHeight = 32;

int rowHeightOf(int style)
{
    if (style == 0)
        return kExpandedHeight;
    if (style == 1)
        return kNamesOnlyHeight;
    return kNamesAndCategoryHeight;
}

} // namespace

Zub_ProgListCont::Zub_ProgListCont(QWidget* parent)
    : DrawnCanvas(parent)
    , VerticalScroller(kScrollDetails)
{
    RowHeight = kExpandedHeight;
    // The list takes the focus itself on a press that is not the second of a
    // double click; Tab reaches it too.
    setFocusPolicy(Qt::TabFocus);
}

bool Zub_ProgListCont::event(QEvent* event)
{
    // The drawn press handler gets only the position; the modifiers held at
    // the press arm a slot drag.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        pressModifiers_ = static_cast<QMouseEvent*>(event)->modifiers();
    return DrawnCanvas::event(event);
}

void Zub_ProgListCont::Event_Open()
{
    OwnerEvent::ask(OpenMe);
    RPIC = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    LIST = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    RowHeight = kExpandedHeight;
}

void Zub_ProgListCont::Change_View(int mode)
{
    Style = mode;
    RowHeight = rowHeightOf(mode);
    reDraw(true);
}

int Zub_ProgListCont::get_Row(int, int y) const
{
    if (RowHeight <= 0)
        return 0;
    const int row = static_cast<int>(TopIndex + static_cast<double>(y) / static_cast<double>(RowHeight));
    return std::max(0, std::min(row, Rows - 1));
}

bool Zub_ProgListCont::Event_MouseDown(int x, int y)
{
    drag_On = false;
    drag_OBJ = false;
    Bank_Module::dragprg_OBJ = false;

    if (x < width() - kNoDoubleClickZone && App::is_DoubleClick(x, y)) {
        OwnerEvent::raise(mouse_DoubleClick);
        return false;
    }
    setFocus(Qt::MouseFocusReason);
    if (Rows == 0)
        return false;
    if (x > width() - kScrollZone)
        return Scroll_MouseDown(y);

    setToolTip(QString());
    const int row = get_Row(x, y);
    if (IsContextualClick()) {
        OwnerEvent::raise(Pop_Menu, row, x, y);
        reDraw(false);
        return false;
    }
    const int within = y - RowHeight * static_cast<int>(static_cast<double>(y) / static_cast<double>(RowHeight));
    if (x > width() - kPopZoneWidth && within > kPopDepth) {
        OwnerEvent::raise(Pop, row, kPopKind, x, y);
        return false;
    }

    Row = row;
    OwnerEvent::raise(ValueChanged, row);
    reDraw(false);
    constexpr Qt::KeyboardModifiers kArming
        = Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier;
    if ((pressModifiers_ & kArming) != Qt::NoModifier)
        drag_OBJ = true;
    return true;
}

bool Zub_ProgListCont::Scroll_MouseDown(int y)
{
    if (!pressBar(y))
        return false;
    drag_On = true;
    return true;
}

void Zub_ProgListCont::Event_MouseDrag(int x, int y)
{
    if (drag_On) {
        dragThumb(y);
        return;
    }
    if (drag_OBJ) {
        Bank_Module::dragprg_OBJ = true;
        drag_OBJ = false; // the rest of this press's movement belongs to the drag
        Bank_Drag_start(x, y, Index, Row);
    }
}

void Zub_ProgListCont::Event_MouseUp(int, int)
{
    // A click on a row without a drag records that slot as swap source.
    if (!Bank_Module::dragprg_OBJ)
        Bank_Module::Exchange_SetSource_A(Index, Row);
}

void Zub_ProgListCont::Event_MouseMove(int x, int)
{
    msX = x;
}

bool Zub_ProgListCont::Event_MouseWheel(int, int, int, int deltaY)
{
    if (!scrollVisible)
        return true;
    wheelScroll(deltaY, msX > width() - kScrollZone);
    return true;
}

bool Zub_ProgListCont::Event_KeyDown(const QString& key)
{
    if (key.isEmpty())
        return false;
    const QChar k = key.at(0);
    if (k == kLeftArrow || k == kUpArrow) {
        Increment(-1);
        return true;
    }
    if (k == kRightArrow || k == kDownArrow) {
        Increment(1);
        return true;
    }
    return false;
}

void Zub_ProgListCont::Increment(int d)
{
    int c = Row + d;
    if (c < 0)
        c = 0;
    if (c > Rows - 1)
        c = c - 1;
    if (c == Row)
        return;
    Row = c;
    OwnerEvent::raise(ValueChanged, c);
    if (d < 0)
        scrollUpTo(c);
    else
        scrollDownTo(c);
    reDraw(false);
}

void Zub_ProgListCont::ListIndex(int row)
{
    if (row < 0)
        Row = -1;
    else if (row > Rows - 1)
        Row = Rows - 1;
    else
        Row = row;
    reDraw(false);
}

void Zub_ProgListCont::ShowRow(int row)
{
    if (row < 0 || row >= Rows || !hasRowHeight())
        return;
    SetMax();
    const int whole = std::max(visibleRows(), 1);
    int top = TopIndex;
    if (row < top)
        top = row;
    else if (row > top + whole - 1)
        top = row - whole + 1;
    else
        return;
    SetPosition(top);
    // The position may stand there already with the rows elsewhere.
    if (TopIndex != Value) {
        TopIndex = Value;
        scrollChanged();
    }
}

void Zub_ProgListCont::ResetTopIndex()
{
    Row = -1;
    restartAtTop();
    Row = -1;
}

void Zub_ProgListCont::Action()
{
    reDraw(false);
}

void Zub_ProgListCont::fill(const Bank_Module::Slots& rows)
{
    BN.clear();
    PR.clear();
    for (const auto& slot : rows) {
        BN.push_back(slot.first);
        PR.push_back(slot.second);
    }
    Rows = static_cast<int>(PR.size());
    ResetTopIndex();
}

void Zub_ProgListCont::Populate_Bank(std::int64_t bank)
{
    fill(Bank_Module::bankSlots(bank));
}

void Zub_ProgListCont::Populate_Cat(std::int64_t category)
{
    fill(Bank_Module::categorySlots(category));
}

void Zub_ProgListCont::Populate_Arp()
{
    fill(Bank_Module::arpeggiatorSlots());
}

void Zub_ProgListCont::Populate_Unison()
{
    fill(Bank_Module::unisonSlots());
}

void Zub_ProgListCont::Populate_FromKids()
{
    Bank_Module::Slots rows;
    if (Bank_Module::copyOffspring(rows))
        fill(rows);
}

void Zub_ProgListCont::Populate_Cat_Menu()
{
    const std::int64_t chosen = Bank_Module::chooseCategory();
    if (chosen >= 0)
        Populate_Cat(chosen);
}
