#include "EditorBenchSetup.h"

#include "controls/ParameterControls.h"
#include "controls/ZubVirCont.h"
#include "model/ParameterTable.h"
#include "model/ValueTexts.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

ZubVirCont& controlAt(std::size_t k)
{
    return *ParameterControls::controlAt(static_cast<std::int64_t>(k));
}

} // namespace

// One program shown on all 1024 controls, every visible face drawn afresh
// (the effect knobs' captions included); budget 5 ms, half of the voice
// page's repaint.
static void BM_ShowProgramOnAllControls(benchmark::State& state)
{
    EditorBenchSetup::prepareControls();
    const auto images = EditorBenchSetup::programs(5, 0xFF);
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& image = images[round++ % images.size()];
        for (std::size_t k = 0; k < image.size(); ++k) {
            controlAt(k).setValue(image[k], false);
        }
        benchmark::DoNotOptimize(controlAt(2).ImageX.constBits());
    }
}
BENCHMARK(BM_ShowProgramOnAllControls)->Unit(benchmark::kMicrosecond);

// The data side of the same: values, knob frames and value texts, nothing
// drawn; budget 1 ms, the routing budget.
static void BM_ProgramValuesIntoAllControls(benchmark::State& state)
{
    EditorBenchSetup::prepareControls();
    const auto images = EditorBenchSetup::programs(5, 0xFF);
    std::size_t round = 0;
    for (auto _ : state) {
        const auto& image = images[round++ % images.size()];
        for (std::size_t k = 0; k < image.size(); ++k) {
            ZubVirCont& control = controlAt(k);
            control.ValueChanging(image[k], Vozavor_DI1_Module::SndValDes(control.Param, image[k]));
        }
        benchmark::DoNotOptimize(controlAt(2).KnobIndex);
    }
}
BENCHMARK(BM_ProgramValuesIntoAllControls)->Unit(benchmark::kMicrosecond);
