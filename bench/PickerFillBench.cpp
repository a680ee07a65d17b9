#include "EditorBenchSetup.h"
#include "model/BankScan.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ZubGridCont.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A picker as the morpher's and genetics page's are.
std::unique_ptr<ZubGridCont> picker()
{
    EditorBenchSetup::fillBankStore();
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
