#include "widgets/Bank_ModuleGrids.h"

#include "model/CategoryNames.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/InstrumentNumbers.h"
#include "platform/Prompts.h"
#include "widgets/ZubGridCont.h"

#include <QCursor>
#include <utility>
#include <vector>

namespace Bank_Module {

namespace {

using InstrumentNumbers::kBankCount;
using InstrumentNumbers::kProgramsPerBank;
constexpr std::int64_t kOffspringBank = 10;

using Slots = std::vector<std::pair<std::int64_t, std::int64_t>>;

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

// Every program of the instrument's banks that passes the test, bank by bank.
// A slot without a whole program is passed over.
template <class Test> Slots scan(Test test)
{
    Slots rows;
    for (std::int64_t b = 0; b < kBankCount; ++b) {
        for (std::int64_t p = 0; p < kProgramsPerBank; ++p) {
            const auto& program
                = Declaration_Module::QVM_PROG[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)];
            if (program && program->Data && program->OK() && test(*program))
                rows.emplace_back(b, p);
        }
    }
    return rows;
}

} // namespace

void releaseDragItem()
{
    DPR.clear();
}

void Populate_Bank(std::int64_t bank, ZubGridCont& grid)
{
    Slots rows;
    for (std::int64_t p = 0; p < kProgramsPerBank; ++p)
        rows.emplace_back(bank, p);
    fill(grid, rows);
}

void Populate_Cat(std::int64_t category, ZubGridCont& grid)
{
    fill(grid, scan([category](TZ_program& program) { return program.Cat() == category; }));
}

void Populate_Arp(ZubGridCont& grid)
{
    fill(grid, scan([](TZ_program& program) { return program.Arp_ON(); }));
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
    if (!Declaration_Module::MW_Kid[0])
        return;
    auto& scratch = Declaration_Module::QVM_PROG[static_cast<std::size_t>(kOffspringBank)];
    Slots rows;
    for (std::int64_t j = 0; j < kProgramsPerBank; ++j) {
        const auto& kid = Declaration_Module::MW_Kid[static_cast<std::size_t>(j)];
        scratch[static_cast<std::size_t>(j)]
            = kid ? std::make_shared<TZ_program>(*kid) : std::make_shared<TZ_program>();
        rows.emplace_back(kOffspringBank, j);
    }
    fill(grid, rows);
}

} // namespace Bank_Module
