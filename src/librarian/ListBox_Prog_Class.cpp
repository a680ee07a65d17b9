/*
 * Shows the current bank as a list of empty items that a delegate paints from the slots of
 * Declaration_Module::QVM_PROG, so the rows always reflect the slots when they are painted.
 * RefreshMe keeps exactly one item per program of a bank and asks for a repaint. Each selection
 * change passes through HandlerGuard to Event_Change, which hands a row to Action. Action sets
 * Program_Module::Cur_SPr, then either selects the program on the instrument or sends the stored
 * slot as the edit program.
 */
#include "librarian/ListBox_Prog_Class.h"

#include "library/ProgramSelection.h"
#include "library/core/LibraryGlobals.h"
#include "midi/MidiSends.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "platform/HandlerGuard.h"
#include "sysex/ZZZZZ.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ProgramListRows.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr const char* kBankFileExtension = ".qvm5_bank";

// Paints each row whole with the row painter of its height; the selected
// look covers the platform's own highlight.
class BankRowPainter : public QStyledItemDelegate {
public:
    explicit BankRowPainter(ListBox_Prog_Class& list)
        : QStyledItemDelegate(&list)
        , list_(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // bank() is already clamped. at() throws for a row past the bank's slots rather than
        // reading outside them.
        const std::int64_t bank = list_.bank();
        const std::int64_t program = index.row();
        const auto& slot
            = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank)).at(static_cast<std::size_t>(program));
        const QRect area = option.rect;
        // An empty slot, or one with no data, is a black bar with no text.
        if (!slot || !slot->Data) {
            painter->fillRect(area, Qt::black);
            return;
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        // The row painters draw from (0, 0) within a row-sized area. restore undoes the
        // translation before the next row.
        painter->save();
        painter->translate(area.topLeft());
        const QSize size = area.size();
        // The exact row height picks the painter: names only, names with category, or, for any
        // other height, the expanded row with the bank list's inset.
        if (size.height() == ProgramListRows::kNamesOnlyHeight)
            ProgramListRows::ROW_DRAW_nn(*slot, selected, bank, program, *painter, size);
        else if (size.height() == ProgramListRows::kNamesAndCategoryHeight)
            ProgramListRows::ROW_DRAW_ncat(*slot, selected, bank, program, *painter, size);
        else
            ProgramListRows::ROW_DRAW_exp(
                *slot, selected, bank, program, *painter, size, ProgramListRows::kBankListInset);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Width 0 leaves the width to the view. Every row takes the list's default height.
        return { 0, list_.defaultRowHeight() };
    }

private:
    ListBox_Prog_Class& list_;
};

} // namespace

ListBox_Prog_Class::ListBox_Prog_Class(QWidget* parent)
    : LibrarianList(
        parent, ProgramDragData::kProgramTag, ProgramDragData::DropTarget::LibrarianBankList, kBankFileExtension)
{
    // The delegate is parented to the list, which owns it.
    setItemDelegate(new BankRowPainter(*this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::Box);
    setDefaultRowHeight(static_cast<int>(NewLibrary_Module::RowsHeight));
    connect(this, &QListWidget::itemSelectionChanged, this,
        [this] { HandlerGuard::run("bank list selection", [this] { Event_Change(); }); });
}

std::int64_t ListBox_Prog_Class::bank() const
{
    const std::int64_t b = Program_Module::Cur_SBn;
    // A current bank outside 0..kBankCount-1 falls back to 0. For example, -1 shows bank 0, so the
    // slot lookups here never get a bad bank index.
    return b >= 0 && b < InstrumentNumbers::kBankCount ? b : 0;
}

void ListBox_Prog_Class::RefreshMe()
{
    // Items are rebuilt only when their count is wrong. They carry no text, so a changed slot
    // needs just the relayout and repaint below.
    if (count() != InstrumentNumbers::kProgramsPerBank) {
        clear();
        for (std::int64_t p = 0; p < InstrumentNumbers::kProgramsPerBank; ++p)
            addItem(QString());
    }
    doItemsLayout();
    viewport()->update();
}

void ListBox_Prog_Class::Event_Change()
{
    // Every change auditions the lowest selected row, so extending a
    // selection auditions that row again.
    const int row = ListIndex();
    // No audition while received data is being applied. A row of -1 means nothing is selected.
    if (Declarations::applyingReceivedData() || row < 0)
        return;
    Action(row);
}

void ListBox_Prog_Class::Action(int row)
{
    if (row < 0 || count() == 0 || Declarations::applyingReceivedData())
        return;
    // The current program changes even when nothing is then sent.
    Program_Module::Cur_SPr = row;
    // An unset isAUTO counts as false, so the program is selected on the instrument.
    if (!isAUTO || !isAUTO()) {
        NewLibrary_Module::SelectBankProgram(Program_Module::Cur_SBn, Program_Module::Cur_SPr, true);
        return;
    }
    // Uses the clamped bank, while SelectBankProgram above is given Cur_SBn as it stands.
    const auto& slot
        = Declaration_Module::QVM_PROG.at(static_cast<std::size_t>(bank())).at(static_cast<std::size_t>(row));
    // An audition follows the choice of a row: with nothing to hear it, it is
    // left out quietly rather than said at every row.
    if (!slot || !slot->OK() || !MIDI_Module::OutputOpen())
        return;
    // The stored program sounds without becoming the editor's program.
    Declarations::ReceivedDataGuard sending;
    ZZZZZ::Send_Edit_Program(*slot, false);
}
