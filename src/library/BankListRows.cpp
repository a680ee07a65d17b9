/*
 * Serves the bank lists' rows. It opens a slot's program context menu and lets a list swallow
 * mouse presses below its last row. The filter is parented to the list, so it is deleted with it.
 * The filter computes the row under a press from TopIndex, RowHeight and the press's y. Presses in
 * the scroll zone, and lists with no row height, are left alone.
 */
#include "library/BankListRows.h"

#include "library/LibraryHooks.h"
#include "model/Declaration_Module.h"
#include "model/MissingObjectError.h"
#include "widgets/Zub_ProgListCont.h"

#include <QMouseEvent>
#include <QObject>

namespace BankListRows {

namespace {

class BelowLastRow : public QObject {
public:
    explicit BelowLastRow(Zub_ProgListCont& list)
        : QObject(&list)
        , list_(list)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = press->position().toPoint();
        // Presses in the right-hand scroll zone pass through. So do presses on a list with no row
        // height, whose row cannot be computed.
        if (at.x() > list_.width() - Zub_ProgListCont::kScrollZone || list_.RowHeight <= 0)
            return false;
        // TopIndex 3, RowHeight 20 and y 50 give row 5.5.
        const double row = list_.TopIndex + static_cast<double>(at.y()) / list_.RowHeight;
        // With 5 rows, row 5.5 is eaten, since true keeps the press from the list. An empty list
        // lets every press through.
        return list_.Rows > 0 && row >= list_.Rows;
    }

private:
    Zub_ProgListCont& list_;
};

} // namespace

void programMenu(std::int64_t bank, std::int64_t program)
{
    // Indexes outside the table return quietly. The program index is checked against bank 0's
    // length.
    if (bank < 0 || bank >= static_cast<std::int64_t>(Declaration_Module::QVM_PROG.size()) || program < 0
        || program >= static_cast<std::int64_t>(Declaration_Module::QVM_PROG[0].size()))
        return;
    const auto& slot = Declaration_Module::QVM_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    // An in-range but empty slot throws instead.
    if (!slot)
        throw MissingObjectError("bank " + std::to_string(bank) + " program " + std::to_string(program));
    LibraryHooks::programContextMenu(slot->Name(), bank, program);
}

void ignorePressesBelowLastRow(Zub_ProgListCont& list)
{
    list.installEventFilter(new BelowLastRow(list));
}

} // namespace BankListRows
