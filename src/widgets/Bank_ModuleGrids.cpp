#include "widgets/Bank_ModuleGrids.h"

#include "model/Bank_ModuleScan.h"
#include "model/CategoryNames.h"
#include "platform/Prompts.h"
#include "widgets/ZubGridCont.h"

#include <QCursor>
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
    grid.Rows = static_cast<int>(grid.PR.size());
    grid.ResetTopIndex();
}

} // namespace

void releaseDragItem()
{
    DPR.clear();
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

void Populate_Cat_Menu(ZubGridCont& grid)
{
    std::vector<PopUpMenuEntry> entries;
    for (std::size_t i = 0; i < CategoryNames::kNamedCount; ++i)
        entries.push_back({ QString::fromStdString(CategoryNames::Labels[i]), static_cast<int>(i), {}, false });
    const int chosen = prompts().popUpMenuTree(entries, QCursor::pos());
    if (chosen >= 0 && chosen < static_cast<int>(CategoryNames::kNamedCount))
        Populate_Cat(chosen, grid);
}

void Populate_FromKids(ZubGridCont& grid)
{
    const Slots rows = copyOffspring();
    // Before the first generation the grid keeps its rows.
    if (!rows.empty())
        fill(grid, rows);
}

} // namespace Bank_Module
