#include "midi/MidiInputHooks.h"
#include "midi/SysexFilter.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/InstrumentNumbers.h"
#include "model/ParameterTable.h"
#include "sysex/RUD_MIDI_Module.h"
#include "sysex/formats/SysexMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// A received edit-buffer dump arriving in 3-byte blocks (as a slow interface
// delivers it), assembled by the input dispatcher, routed, and taken into the
// edit buffer and all 1024 descriptor values, with nothing on screen (the
// data side); budget 1 ms.
static void BM_AssembleAndRouteEditBufferDump(benchmark::State& state)
{
    Declarations::BuildHeader();
    Vozavor_DI1_Module::Load_DOZ_Parameters();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    MidiInputHooks::routeSysex
        = [](const std::vector<std::uint8_t>& message) { RUD_MIDI_Module::MIDIExclRec(message); };

    std::mt19937 random(11);
    std::string image(InstrumentNumbers::kImageLength, '\0');
    for (char& byte : image)
        byte = static_cast<char>(random() & 0xFF);
    image[106] = 4; // a named category
    const std::string dump = SysexMessages::editBufferDump(image);
    constexpr std::size_t kBlock = 3;
    std::vector<std::vector<std::uint8_t>> blocks;
    for (std::size_t at = 0; at < dump.size(); at += kBlock) {
        const std::size_t end = std::min(at + kBlock, dump.size());
        blocks.emplace_back(
            dump.begin() + static_cast<std::ptrdiff_t>(at), dump.begin() + static_cast<std::ptrdiff_t>(end));
    }

    for (auto _ : state) {
        for (const auto& block : blocks)
            MIDI_Module::SysexFilter(block);
        benchmark::DoNotOptimize(Vozavor_DI1_Module::ParV[1023]->xValue);
    }
    if (static_cast<unsigned char>((*Declaration_Module::EVL_EDIT.Data)[107]) != static_cast<unsigned char>(image[107]))
        state.SkipWithError("the dump did not reach the edit buffer");
    MidiInputHooks::routeSysex = nullptr;
}
BENCHMARK(BM_AssembleAndRouteEditBufferDump)->Unit(benchmark::kMicrosecond);
