#include "model/BankScan.h"
#include "model/Declaration_Module.h"
#include "model/ProgramImageLayout.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ZubGridCont.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The 990 programs of banks 0..9, categories and arpeggiators spread over
// them; a few category bytes out of range, as a damaged copy leaves them.
void fillBanks()
{
    for (std::size_t b = 0; b < 10; ++b) {
        for (std::size_t p = 0; p < 99; ++p) {
            auto program = std::make_shared<TZ_program>();
            TZ_program::Image image(ProgramImageLayout::kImageSize, 0);
            image[ProgramImageLayout::kCategoryByte] = static_cast<std::uint8_t>((b * 99 + p) % 27);
            image[ProgramImageLayout::kArpeggiatorOnByte] = static_cast<std::uint8_t>(p % 3 == 0 ? 1 : 0);
            program->SetData(image);
            Declaration_Module::QVM_PROG[b][p] = program;
        }
    }
}

// A picker as the morpher's and genetics page's are.
std::unique_ptr<ZubGridCont> picker()
{
    fillBanks();
    auto grid = std::make_unique<ZubGridCont>();
    grid->setGeometry(0, 0, 210, 222);
    grid->Style = 1;
    grid->open();
    return grid;
}

} // namespace

// A picker filled with one category of the 990 programs; budget 1 ms.
static void BM_PopulateCategory(benchmark::State& state)
{
    const auto grid = picker();
    for (auto _ : state) {
        Bank_Module::Populate_Cat(24, *grid);
        benchmark::DoNotOptimize(grid->Rows);
    }
}
BENCHMARK(BM_PopulateCategory)->Unit(benchmark::kMicrosecond);

// A picker filled with every program whose arpeggiator is on; budget 1 ms.
static void BM_PopulateArpeggiators(benchmark::State& state)
{
    const auto grid = picker();
    for (auto _ : state) {
        Bank_Module::Populate_Arp(*grid);
        benchmark::DoNotOptimize(grid->Rows);
    }
}
BENCHMARK(BM_PopulateArpeggiators)->Unit(benchmark::kMicrosecond);
