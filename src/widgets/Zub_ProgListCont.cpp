#include "widgets/Zub_ProgListCont.h"

#include "model/Bank_Module.h"
#include "platform/core/OwnerEvent.h"
#include "widgets/Bank_ModuleGrids.h"

#include <algorithm>

namespace {

// The list shows its bar whatever its row height; one no taller than the
// thumb's travel keeps its thumb still; a press on the track is compared
// with the thumb's computed top, 16 px above where it is drawn; an empty
// list takes a position to -1 before it compares it. Its right 16 px never
// count toward a double click; a release records its row in every view.
constexpr ProgramRowsCanvas::Details kDetails {
    .scroll = {
        .hiddenWithoutRowHeight = false,
        .shortListHoldsThumb = true,
        .thumbPressOffset = 0,
        .pressRechecksBar = false,
        .emptyClampsToMax = true,
        .repaintOnTopIndex = false,
    },
    .idleWithoutRowHeight = false,
    .noDoubleClickZone = 16,
    .releaseRecordsOnlyInStyle0 = false,
    .rowOfEmptyList = 0,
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
    : ProgramRowsCanvas(parent, kDetails)
{
    RowHeight = kExpandedHeight;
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

bool Zub_ProgListCont::pressOpensPopUp(int row, int x, int y)
{
    if (IsContextualClick()) {
        OwnerEvent::raise(Pop_Menu, row, x, y);
        reDraw(false);
        return true;
    }
    if (x > width() - kPopZoneWidth && depthInRow(y) > kPopDepth) {
        OwnerEvent::raise(Pop, row, kPopKind, x, y);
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
