#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

// Routing one received edit-buffer dump into the edit buffer and all 1024
// descriptor values, with nothing on screen (the data side); budget 1 ms.
static void BM_RouteEditBufferDump(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();

    std::mt19937 random(9);
    std::string image(InstrumentNumbers::kImageLength, '\0');
    for (char& byte : image) {
        byte = static_cast<char>(random() & 0xFF);
    }
    image[106] = 4; // a named category
    const std::string dump = SysexMessages::editBufferDump(image);

    for (auto _ : state) {
        RUD_MIDI_Module::MIDIExclRec(dump);
        benchmark::DoNotOptimize(Vozavor_DI1_Module::ParV[1023]->xValue);
    }
}
BENCHMARK(BM_RouteEditBufferDump)->Unit(benchmark::kMicrosecond);
