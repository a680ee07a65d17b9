#include "widgets/Zub_ProgListCont.h"

#include "app/shared/App_DoubleClick.h"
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
// The thumb's travel is the height less both end squares and the thumb.
constexpr int kOutsideTravel = 2 * Zub_ProgListCont::kEndSquare + Zub_ProgListCont::kThumbLength; // 74
// The top end square plus half the thumb (rounded up): a dragged thumb's
// middle follows the pointer.
constexpr int kThumbGrip = Zub_ProgListCont::kEndSquare + Zub_ProgListCont::kThumbLength / 2; // 37
// ResetTopIndex starts from a position no list has, so its scroll always
// applies.
constexpr int kNoPosition = -999;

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
{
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

int Zub_ProgListCont::visibleRows() const
{
    if (RowHeight <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(height()) / static_cast<double>(RowHeight));
}

float Zub_ProgListCont::thumbStep() const
{
    // A list too short for the thumb's travel never moves it.
    if (Max <= 0 || height() <= kOutsideTravel)
        return 0.0f;
    return static_cast<float>(static_cast<double>(height() - kOutsideTravel) / static_cast<double>(Max));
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
    if (!scrollVisible)
        return false;
    SetMax();
    // The thumb is drawn 16 px lower than this top; the press is compared
    // with the top itself.
    const int t = CalculateTop();
    if (y < kEndSquare)
        Increase(-LargeChange);
    else if (y > height() - kEndSquare)
        Increase(LargeChange);
    else if (y < t)
        Increase(-kTrackStep);
    else if (y > t + kThumbLength)
        Increase(kTrackStep);
    else {
        drag_On = true;
        return true;
    }
    return false;
}

void Zub_ProgListCont::Event_MouseDrag(int x, int y)
{
    if (drag_On) {
        const float s = thumbStep();
        if (s == 0.0f)
            return;
        const auto a = static_cast<float>(y - kThumbGrip);
        const auto position = static_cast<float>(static_cast<double>(a) / static_cast<double>(s));
        SetPosition(static_cast<int>(position));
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
    if (msX > width() - kScrollZone) {
        // Over the strip the wheel turns the drawn bar the other way round.
        if (deltaY < 0)
            Increase(1);
        else if (deltaY > 0)
            Increase(-1);
        return true;
    }
    if (deltaY < 0)
        setTopIndex(TopIndex - 1);
    else if (deltaY > 0)
        setTopIndex(TopIndex + 1);
    SetPosition(TopIndex);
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
    if (d < 0) {
        if (c < TopIndex && TopIndex > 0)
            SetPosition(TopIndex - 1);
    } else if (c - TopIndex > visibleRows() - 1 && TopIndex + 1 < Max) {
        // The row would fall below the last whole row.
        SetPosition(TopIndex + 1);
    }
    reDraw(false);
}

void Zub_ProgListCont::SetMax()
{
    const int v = visibleRows();
    Max = Rows - 1;
    if (Max < v) {
        scrollVisible = false;
        return;
    }
    scrollVisible = true;
    Max = Rows - v + 1;
}

void Zub_ProgListCont::setTopIndex(int top)
{
    const int v = visibleRows();
    if (Rows < v || top < 0)
        TopIndex = 0;
    else
        TopIndex = std::min(top, Rows - v + 1);
    SetMax();
}

int Zub_ProgListCont::CalculateTop() const
{
    return static_cast<int>(static_cast<double>(Value) * static_cast<double>(thumbStep()));
}

void Zub_ProgListCont::SetPosition(int position)
{
    if (position == Value)
        return;
    if (position < 0)
        position = 0;
    if (position > Max)
        position = Max;
    if (position == Value)
        return;
    // An empty list has Max -1.
    Value = std::max(position, 0);
    SetMax();
    TopIndex = Value;
    reDraw(false);
}

void Zub_ProgListCont::Increase(int d)
{
    SetPosition(std::clamp(Value + d, 0, std::max(Max, 0)));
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

void Zub_ProgListCont::ResetTopIndex()
{
    Row = -1;
    Value = kNoPosition;
    setTopIndex(0);
    SetPosition(TopIndex);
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
