#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "platform/core/SeededRandomSource.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

std::shared_ptr<TZ_program> benchProgram(unsigned seed)
{
    std::mt19937 random(seed);
    auto program = std::make_shared<TZ_program>();
    TZ_program::Image image(InstrumentNumbers::kImageLength);
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(random() & 0x7F);
    program->Data = std::move(image);
    return program;
}

void setUpParents()
{
    if (Vozavor_DI1_Module::ParV.empty())
        Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::QVM_PROG[0][0] = benchProgram(1);
    Declaration_Module::QVM_PROG[5][98] = benchProgram(2);
}

} // namespace

// Breeding 99 offspring with every row included, in each of the four modes;
// budget 1 ms.
static void BM_BreedOffspring(benchmark::State& state)
{
    setUpParents();
    GeneratParClass engine;
    SeededRandomSource random(7);
    for (auto _ : state) {
        const bool made = engine.Generate_DI1(state.range(0), 0, 0, 5, 98, random);
        benchmark::DoNotOptimize(made);
        benchmark::DoNotOptimize(Declaration_Module::MW_Kid[98].get());
    }
}
BENCHMARK(BM_BreedOffspring)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The 101-step morph series with every row included; budget 1 ms.
static void BM_MorphSeries(benchmark::State& state)
{
    setUpParents();
    GeneratParClass engine;
    engine.MOM_P12 = Declaration_Module::QVM_PROG[0][0];
    engine.DAD_P12 = Declaration_Module::QVM_PROG[5][98];
    for (auto _ : state) {
        const bool made = engine.Morph_Function();
        benchmark::DoNotOptimize(made);
        benchmark::DoNotOptimize(MorpherModule::Morphers[100].get());
    }
}
BENCHMARK(BM_MorphSeries)->Unit(benchmark::kMicrosecond);
