/*
 * Fills program grids from slot lists and runs the program drag. Each Populate_ function gets a
 * list of (bank, program) pairs and hands it to fill, which rebuilds the grid's parallel BN and PR
 * lists. runSlotDrag keeps its drag in DPR only while the drag runs.
 */
#include "widgets/Bank_ModuleGrids.h"

#include "model/BankScan.h"
#include "model/CategoryNames.h"
#include "platform/Prompts.h"
#include "widgets/CategoryLabelText.h"
#include "widgets/ProgramDragData.h"
#include "widgets/ZubGridCont.h"

#include <QCursor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <vector>

namespace Bank_Module {

namespace {

void fill(ZubGridCont& grid, const Slots& rows)
{
    grid.BN.clear();
    grid.PR.clear();
    for (const auto& [bank, program] : rows) {
        grid.BN.push_back(bank);
        grid.PR.push_back(program);
    }
    // Rows follows the rebuilt lists, so an empty list gives 0 rows.
    grid.Rows = static_cast<int>(grid.PR.size());
    grid.ResetTopIndex();
}

} // namespace

void releaseDragItem()
{
    DPR.clear();
}

void runSlotDrag(QWidget& source, const QImage& picture, const std::function<void(QDrag&)>& run)
{
    auto* drag = new QDrag(&source);
    drag->setMimeData(ProgramDragData::make(ProgramDragData::kBankTag));
    if (!picture.isNull())
        drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(QPoint(0, 0));
    DPR = drag;

    // A guarded pointer: if the drag is deleted while run carries it, running turns null and
    // neither later step touches it.
    QPointer<QDrag> running(drag);
    if (run)
        run(*drag);
    else
        drag->exec(Qt::MoveAction);

    // Deleting the drag waits for the event loop, as the framework may
    // still hold it.
    if (DPR == running)
        releaseDragItem();
    if (running)
        running->deleteLater();
}

void Populate_Bank(std::int64_t bank, ZubGridCont& grid)
{
    fill(grid, bankSlots(bank));
}

void Populate_Cat(std::int64_t category, ZubGridCont& grid)
{
    fill(grid, categorySlots(category));
}

void Populate_Arp(ZubGridCont& grid)
{
    fill(grid, arpeggiatorSlots());
}

std::int64_t chooseCategory()
{
    std::vector<PopUpMenuEntry> entries;
    for (std::size_t i = 0; i < CategoryNames::kNamedCount; ++i)
        entries.push_back({ categoryLabelText(CategoryNames::Labels[i]), static_cast<int>(i), {}, false });
    // The entry ids are the category indices 0 to kNamedCount - 1; any other result, such as a
    // dismissed menu, gives -1.
    const int chosen = prompts().popUpMenuTree(entries, QCursor::pos());
    if (chosen >= 0 && chosen < static_cast<int>(CategoryNames::kNamedCount))
        return chosen;
    return -1;
}

void Populate_Cat_Menu(ZubGridCont& grid)
{
    const std::int64_t chosen = chooseCategory();
    if (chosen >= 0)
        Populate_Cat(chosen, grid);
}

void Populate_FromKids(ZubGridCont& grid)
{
    Slots rows;
    if (copyOffspring(rows))
        fill(grid, rows);
}

} // namespace Bank_Module
