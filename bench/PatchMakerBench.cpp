#include "EditorBenchSetup.h"

#include "generators/windows/PatchMakerSelector.h"
#include "generators/windows/PatchMakerWindow.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/ParameterTable.h"
#include "platform/midi/MidiWorld.h"
#include "widgets/Back_Module.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The patch maker over two random programs of bank 0, sending into the
// in-memory MIDI world; no editor window, so the edit buffer's display goes
// to the null editor surface.
struct PatchMakerBench {
    PatchMakerBench()
    {
        Declarations::BuildHeader();
        Vozavor_DI1_Module::Load_DOZ_Parameters();
        Back_Module::SetEditBack();
        world = &EditorBenchSetup::openMemoryOutput();
        const auto images = EditorBenchSetup::programs(23, 0x3F);
        for (std::size_t p = 0; p < images.size(); ++p) {
            auto program = std::make_shared<TZ_program>();
            program->Data = images[p];
            Declaration_Module::QVM_PROG[0][p] = program;
        }
        Declaration_Module::EVL_EDIT.SetData(images[0]);
        window = &PatchMaker();
        world->clearRecord();
    }
    ~PatchMakerBench() { PatchMakerWindow::discard(); }

    MidiWorld* world = nullptr;
    PatchMakerWindow* window = nullptr;
};

} // namespace

// A voice choice: the whole voice, then the nineteen section selectors each
// copying their section and setting their status text; budget 1 ms.
static void BM_PatchMakerVoiceChoice(benchmark::State& state)
{
    PatchMakerBench bench;
    std::int64_t program = 0;
    for (auto _ : state) {
        program = 1 - program;
        bench.window->GroupPrgA(0)->SelectItem(0, program);
    }
}
BENCHMARK(BM_PatchMakerVoiceChoice)->Unit(benchmark::kMicrosecond);

// The timer's shot: the dump built and handed to the MIDI world, the edit
// buffer shown on the null editor surface; budget 1 ms.
static void BM_PatchMakerSend(benchmark::State& state)
{
    PatchMakerBench bench;
    for (auto _ : state) {
        bench.window->TimerSend_Action();
        bench.world->clearRecord();
    }
}
BENCHMARK(BM_PatchMakerSend)->Unit(benchmark::kMicrosecond);
