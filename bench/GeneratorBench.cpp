/*
 * Times the generator engine on fixed random programs: breeding offspring, the morph series, the
 * morph graph and the selector menu. The parents sit in the bank store at bank 0, program 0 and
 * bank 5, program 98, which setUpParents refills before each benchmark that breeds or morphs; the
 * menu benchmark overwrites the whole store instead.
 */
#include "generators/engine/GeneratParClass.h"
#include "generators/engine/MorpherModule.h"
#include "generators/engine/controls/GroupPrgClass.h"
#include "generators/engine/controls/MorphGraph.h"
#include "model/Declaration_Module.h"
#include "model/GeneratorArrays.h"
#include "model/ParameterTable.h"
#include "model/TZ_program.h"
#include "platform/core/SeededRandomSource.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <random>

namespace {

std::shared_ptr<TZ_program> benchProgram(unsigned seed)
{
    // Bytes are masked to 0..127, and a given seed always yields the same program.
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
    // Loads the parameter table only while it is still empty, so repeated set-ups keep the one
    // already loaded.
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
        // The mode comes from DenseRange, 0 to 3, and the arguments 0, 0, 5, 98 name the two
        // parents' banks and programs. One random source serves every round rather than being
        // reseeded.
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

// The morph graph of all 108 rows into the morph screen's picture; budget 2 ms.
static void BM_MorphGraph(benchmark::State& state)
{
    setUpParents();
    GeneratParClass engine;
    engine.MOM_P12 = benchProgram(1);
    engine.DAD_P12 = benchProgram(2);
    engine.Morph_Function();
    MorphGraph graph(engine);
    // The graph's area matches the 607 x 130 picture below; pos then steps 0, 1, ..., 100 and
    // wraps back to 0.
    graph.mh_InitializeMe(16, 10, 607, 130);
    QImage screen(607, 130, QImage::Format_ARGB32_Premultiplied);
    int pos = 0;
    for (auto _ : state) {
        graph.mh_SetGraph(screen, pos);
        pos = (pos + 1) % 101;
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_MorphGraph)->Unit(benchmark::kMicrosecond);

// The source selector's menu of all 990 programs with their names; budget 2 ms.
static void BM_SelectorMenu(benchmark::State& state)
{
    for (std::size_t b = 0; b < 10; ++b)
        for (std::size_t p = 0; p < 99; ++p)
            Declaration_Module::QVM_PROG[b][p] = benchProgram(static_cast<unsigned>(b * 100 + p));
    for (auto _ : state) {
        MenuEntry menu = GroupPrgClass::buildMenu();
        benchmark::DoNotOptimize(menu.entries.data());
    }
}
BENCHMARK(BM_SelectorMenu)->Unit(benchmark::kMicrosecond);
