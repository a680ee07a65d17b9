#include "controls/LscrollClass.h"
#include "generators/engine/GeneratParClass.h"
#include "generators/windows/MorpherCont.h"
#include "generators/windows/ProgramRowsList.h"
#include "generators/windows/SndMutCont.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "platform/midi/MidiWorld.h"
#include "widgets/Back_Module.h"
#include "widgets/Bank_ModuleGrids.h"
#include "widgets/ZubGridCont.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// The morpher page over two random programs of bank 0, sending into the
// in-memory MIDI world; no editor window, so the edit buffer's display goes
// to the null editor surface.
struct MorpherBench {
    MorpherBench()
    {
        Declarations::BuildHeader();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Back_Module::SetEditBack();
        auto owned = std::make_unique<MidiWorld>();
        world = owned.get();
        MidiService::instance().setPlatform(std::move(owned));
        Declarations::MACX = true;
        MidiWorld::EndpointProperties properties;
        properties.model = "Bench";
        properties.name = "Out";
        MIDI_OSX_Module::currentDest = world->addDestination(properties);
        MIDI_OSX_Module::client = world->initClient(MIDI_OSX_Module::kClientName);
        MIDI_OSX_Module::outport = world->createOutputPort(MIDI_OSX_Module::client, MIDI_OSX_Module::kOutputPortName);
        MIDI_Module::MIDI_OUT_STRING = "Bench:Out";

        std::mt19937 random(11);
        for (std::size_t p = 0; p < 2; ++p) {
            auto program = std::make_shared<TZ_program>();
            TZ_program::Image image(InstrumentNumbers::kImageLength);
            for (std::size_t k = 0; k < image.size(); ++k) {
                const auto& d = *Vozavor_DI1_Module::ParV[k];
                image[k] = static_cast<std::uint8_t>(d.Max > d.Min ? d.Min + random() % (d.Max - d.Min + 1) : d.Min);
            }
            program->Data = std::move(image);
            Declaration_Module::QVM_PROG[0][p] = program;
        }
        page = std::make_unique<MorpherCont>();
        page->setBounds(0, 0, MorpherCont::kDesignWidth, MorpherCont::kDesignHeight);
        page->open();
        page->OpenMe();
        Bank_Module::Populate_Bank(0, page->PrGA());
        Bank_Module::Populate_Bank(0, page->PrGB());
        page->PrGA().Row = 0;
        page->PrGB().Row = 1;
        world->clearRecord();
    }

    MidiWorld* world = nullptr;
    std::unique_ptr<MorpherCont> page;
};

} // namespace

// A new choice with every row included: the two copies, the 101-step series,
// the step's dump built and handed to the MIDI world, and the graph; budget
// 2 ms.
static void BM_MorpherSetPrograms(benchmark::State& state)
{
    MorpherBench bench;
    int pos = 0;
    for (auto _ : state) {
        bench.page->SetPrograms(pos);
        pos = (pos + 37) % 101;
        bench.world->clearRecord();
    }
}
BENCHMARK(BM_MorpherSetPrograms)->Unit(benchmark::kMicrosecond);

// One new slider step: its dump and the graph; budget 1 ms.
static void BM_MorpherSliderStep(benchmark::State& state)
{
    MorpherBench bench;
    int pos = 0;
    for (auto _ : state) {
        pos = (pos + 1) % 101;
        bench.page->SCR().SetPosition(pos);
        bench.world->clearRecord();
    }
}
BENCHMARK(BM_MorpherSliderStep)->Unit(benchmark::kMicrosecond);

// A breeding run on the genetics page: 99 offspring bred and listed; budget
// 5 ms.
static void BM_GeneticsBreedAndList(benchmark::State& state)
{
    MorpherBench bench;
    SndMutCont page;
    page.setBounds(0, 0, SndMutCont::kDesignWidth, SndMutCont::kDesignHeight);
    page.open();
    page.OpenMe();
    page.PrGM().Row = 0;
    page.PrGD().Row = 1;
    for (auto _ : state) {
        page.Generate(GeneratParClass::kMix);
        benchmark::DoNotOptimize(page.Kids().rowCount());
    }
}
BENCHMARK(BM_GeneticsBreedAndList)->Unit(benchmark::kMicrosecond);
