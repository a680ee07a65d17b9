/*
 * Times RUD_Zip packing one program image, and unpacking an edit-buffer dump of it, each on the
 * same fixed random image.
 */
#include "model/InstrumentNumbers.h"
#include "sysex/formats/RUD_Zip.h"
#include "sysex/formats/SysexMessages.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

std::string benchImage()
{
    // A fixed seed: every call returns the same image, so both benchmarks see the same bytes.
    std::mt19937 random(5);
    std::string image(InstrumentNumbers::kImageLength, '\0');
    for (char& byte : image) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return image;
}

} // namespace

// Packing one program image into its 1171 bytes; budget 2 us.
static void BM_PackProgram(benchmark::State& state)
{
    const std::string image = benchImage();
    for (auto _ : state) {
        std::string packed = RUD_Zip::PackData(image);
        // Keeps the packed result in use, so the packing cannot be dropped.
        benchmark::DoNotOptimize(packed.data());
    }
}
BENCHMARK(BM_PackProgram)->Unit(benchmark::kMicrosecond);

// Unpacking one received edit-buffer dump into its image; budget 2 us.
static void BM_UnpackProgram(benchmark::State& state)
{
    // The dump is made once before the loop, so only the unpacking is timed.
    const std::string message = SysexMessages::editBufferDump(benchImage());
    for (auto _ : state) {
        std::string image = RUD_Zip::UnPackData(message);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_UnpackProgram)->Unit(benchmark::kMicrosecond);
