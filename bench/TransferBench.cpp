#include "editor/OneShotTimer.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiService.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "platform/midi/MidiWorld.h"
#include "transfer/WinPrgSend.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::int64_t kPrograms = InstrumentNumbers::kProgramsPerBank;

// An output open on the in-memory MIDI world, whose sends record the bytes
// and never wait.
void openMemoryOutput()
{
    auto owned = std::make_unique<MidiWorld>();
    MidiWorld& world = *owned;
    MidiService::instance().setPlatform(std::move(owned));
    Declarations::MACX = true;
    MidiWorld::EndpointProperties properties;
    properties.model = "Bench";
    properties.name = "Out";
    MIDI_OSX_Module::currentDest = world.addDestination(properties);
    MIDI_OSX_Module::client = world.initClient(MIDI_OSX_Module::kClientName);
    MIDI_OSX_Module::outport = world.createOutputPort(MIDI_OSX_Module::client, MIDI_OSX_Module::kOutputPortName);
    MIDI_Module::MIDI_OUT_STRING = "Bench:Out";
}

} // namespace

// The Send window's own work for a whole bank: 99 write messages prepared,
// then 99 sends with their lines, list rows and the stores at the finish,
// without the cable's pacing; budget 375 ms (1% of the bank's 37.5 s on a
// 31,250-baud cable).
static void BM_SendWindowWholeBank(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    openMemoryOutput();
    OneShotTimer::driveByHand(true);
    TZ_program program;
    program.INITIALIZE();
    std::vector<std::int64_t> slotList;
    for (std::int64_t slot = 0; slot < kPrograms; ++slot)
        slotList.push_back(slot);

    for (auto _ : state) {
        WinPrgSend window;
        SendController& send = window.controller();
        send.a_More(true);
        send.fillQueue(2, slotList, [&](std::size_t) { return &program; });
        send.PushOK_Action();
        for (std::int64_t k = 1; k <= kPrograms; ++k)
            send.TimerSpool_Action();
        send.ButDone_Action();
        benchmark::DoNotOptimize(Declaration_Module::QVM_PROG[2][98]);
    }
    OneShotTimer::driveByHand(false);
}
BENCHMARK(BM_SendWindowWholeBank)->Unit(benchmark::kMillisecond);
